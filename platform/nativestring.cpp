/*
 * Decodes UTF-8 one code point at a time and writes each point both as UTF-16 units and back as
 * UTF-8, so an invalid byte becomes U+FFFD in both forms; integerValue parses a leading integer
 * and clamps it to int.
 */
#include "platform/nativestring.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace platform {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The code point of the UTF-8 sequence at `at`, moving `at` past it; an invalid sequence gives
// U+FFFD for its first byte alone.
char32_t decode(const unsigned char *bytes, std::size_t length, std::size_t &at)
{
    const unsigned char lead = bytes[at++];
    if (lead < 0x80)
        return lead;
    // The lead's high bits give the count of continuation bytes (110xxxxx one, 1110xxxx two,
    // 11110xxx three); a stray continuation byte or 11111xxx gives 0.
    const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || length - at < std::size_t(extra))
        return replacement;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const unsigned char next = bytes[at + std::size_t(i)];
        if ((next & 0xC0) != 0x80)
            return replacement;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = { 0, 0x80, 0x800, 0x10000 };
    // Rejects overlong forms, values past U+10FFFF and surrogates: C0 80 decodes to 0, below 0x80,
    // so it gives U+FFFD.
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return replacement;
    // Only here are the continuation bytes consumed; every rejection skips the lead alone, so the
    // next byte starts a fresh sequence.
    at += std::size_t(extra);
    return code;
}

void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
        return;
    }
    const int extra = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static constexpr unsigned char leads[] = { 0, 0xC0, 0xE0, 0xF0 };
    out += char(leads[extra] | (code >> (6 * extra)));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
        out += char(0x80 | ((code >> shift) & 0x3F));
}

void appendUtf16(std::u16string &out, char32_t code)
{
    if (code < 0x10000) {
        out += char16_t(code);
        return;
    }
    // U+1F600 less 0x10000 is 0xF600, giving the pair 0xD83D, 0xDE00.
    out += char16_t(0xD800 + ((code - 0x10000) >> 10));
    out += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
}

} // namespace

NativeString::NativeString(const char *utf8, std::size_t length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8);
    for (std::size_t at = 0; at < length;) {
        const char32_t code = decode(bytes, length, at);
        appendUtf16(units_, code);
        appendUtf8(utf8_, code);
    }
}

int integerValue(const std::string &text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX + 1LL);
    value = negative ? -value : value;
    return int(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

} // namespace platform
