#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Stands in for the desktop system's native string object: a text of UTF-16 code units that gives
// its length, its characters and its UTF-8 form as a NUL-terminated C string. NUL characters are
// characters like any other, so a reader of the C string stops at the first one.
class NativeString
{
public:
    NativeString() = default;
    // Decodes `length` bytes of UTF-8; a byte that starts no valid sequence becomes U+FFFD.
    NativeString(const char *utf8, std::size_t length);

    std::size_t length() const { return units_.size(); }
    char16_t characterAtIndex(std::size_t index) const { return units_.at(index); }
    // Valid as long as the string lives.
    const char *UTF8String() const { return utf8_.c_str(); }

private:
    std::u16string units_;
    std::string utf8_;
};

// The native string's integer value: the leading integer of `text` after blanks and an optional
// sign, 0 when there is none, held within int's range.
int integerValue(const std::string &text);

} // namespace platform
