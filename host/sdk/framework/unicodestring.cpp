/*
 * Wraps a host string: construction and Utf8 go through the framework's string suite and throw
 * when it is missing or refuses. The destructor disposes of the string only while the suite is
 * still held.
 */
#include "host/sdk/framework/unicodestring.h"

#include "host/sdk/framework/frameworksuites.h"

#include <stdexcept>

namespace hostsdk {

namespace {
const UnicodeStringSuite &suite()
{
    if (!framework::sUnicodeString)
        throw std::runtime_error("The host's string suite is not available");
    return *framework::sUnicodeString;
}
} // namespace

UnicodeString::UnicodeString(const std::string &utf8)
{
    if (suite().NewString(utf8.c_str(), &fString) != kNoError)
        throw std::runtime_error("The host cannot make a string");
}

UnicodeString::~UnicodeString()
{
    if (framework::sUnicodeString)
        framework::sUnicodeString->DisposeString(fString);
}

std::string UnicodeString::Utf8() const
{
    size_t length = 0;
    // The first pass only asks for the length; the buffer then gets one extra byte for the nul,
    // and the string is cut back to the reported length.
    if (suite().GetUtf8(fString, nullptr, 0, &length) != kNoError)
        throw std::runtime_error("The host cannot read a string");
    std::string text(length + 1, '\0');
    suite().GetUtf8(fString, text.data(), text.size(), &length);
    text.resize(length);
    return text;
}

} // namespace hostsdk
