#pragma once

#include "host/sdk/types.h"

#include <string>

namespace hostsdk {

// A host string owned by the plug-in, made from UTF-8 through the framework's "AI Unicode String
// Suite". Between start-up and shut-down only; throws std::runtime_error when the host refuses.
class UnicodeString
{
public:
    explicit UnicodeString(const std::string &utf8 = std::string());
    ~UnicodeString();
    UnicodeString(const UnicodeString &) = delete;
    UnicodeString &operator=(const UnicodeString &) = delete;

    UnicodeStringRef Ref() const { return fString; }
    std::string Utf8() const;

private:
    UnicodeStringRef fString = nullptr;
};

} // namespace hostsdk
