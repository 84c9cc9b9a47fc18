#include "toolbox/log/logstream.h"

#include "toolbox/log/logger.h"

#include <iostream>

// Text from outside (paths, plist values, the peer's texts, update replies) reaches log lines as it
// came: a line break or a terminal control sequence in it would make a line of its own that looks
// like ours. Every control character is written as an escape: \n, \r, \t, else \xHH for the ASCII
// ones and DEL, and \uHHHH for the C1 controls (NEL among them) and the Unicode line and paragraph
// separators, which some readers split lines on too. Only line breaks that end the text stay, as
// they add nothing but empty lines. Everything else is kept byte for byte.
std::string withControlsEscaped(const std::string &text)
{
    static const char hexDigits[] = "0123456789abcdef";
    const auto hex = [](unsigned code, int digits) {
        std::string text;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            text += hexDigits[(code >> shift) & 0xf];
        return text;
    };
    std::string::size_type end = text.size();
    while (end > 0 && text[end - 1] == '\n')
        --end;
    const auto byteAt = [&text, end](std::string::size_type i) {
        return i < end ? static_cast<unsigned char>(text[i]) : 0u;
    };
    std::string escaped;
    escaped.reserve(text.size());
    for (std::string::size_type i = 0; i < end; ++i) {
        const unsigned byte = byteAt(i);
        if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            escaped += "\\x" + hex(byte, 2);
        } else if (byte == 0xc2 && byteAt(i + 1) >= 0x80 && byteAt(i + 1) <= 0x9f) {
            // U+0080 to U+009F in UTF-8: C2 80 to C2 9F.
            escaped += "\\u" + hex(byteAt(++i), 4);
        } else if (byte == 0xe2 && byteAt(i + 1) == 0x80 && (byteAt(i + 2) == 0xa8 || byteAt(i + 2) == 0xa9)) {
            // U+2028 and U+2029 in UTF-8: E2 80 A8 and E2 80 A9.
            escaped += "\\u" + hex(0x2000 + byteAt(i + 2) - 0x80, 4);
            i += 2;
        } else {
            escaped += char(byte);
        }
    }
    escaped.append(text, end, std::string::npos);
    return escaped;
}

logstream::logstream(Logger &logger, int level, std::uint8_t sinks)
    : level_(level), sinks_(sinks), logger_(&logger)
{
    logger.prepare_file_stream();
}

logstream::~logstream()
{
    if (sinks_ == 0)
        return;
    try {
        logger_->write(level_, sinks_, withControlsEscaped(text_.str()) + '\n');
    } catch (...) {
        std::cerr << "logger encountered internal error while trying to flush data, logstream::~logstream()";
    }
}

logstream &logstream::operator<<(std::ostream &(*manipulator)(std::ostream &))
{
    text_ << manipulator;
    return *this;
}

logstream &logstream::operator<<(const QString &text)
{
    text_ << text.toUtf8().constData();
    return *this;
}
