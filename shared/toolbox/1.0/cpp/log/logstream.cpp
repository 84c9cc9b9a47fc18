#include "toolbox/log/logstream.h"

#include "toolbox/log/logger.h"

#include <iostream>

namespace {

// Text from outside (paths, plist values, the peer's texts, update replies) reaches log lines as it
// came: a line break or a terminal control sequence in it would make a line of its own that looks
// like ours. Every control character is written as an escape (\n, \r, \t, else \xHH); only line
// breaks that end the text stay, as they add nothing but empty lines. Everything else is kept byte
// for byte.
std::string withControlsEscaped(const std::string &text)
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string::size_type end = text.size();
    while (end > 0 && text[end - 1] == '\n')
        --end;
    std::string escaped;
    escaped.reserve(text.size());
    for (std::string::size_type i = 0; i < end; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20)
            escaped += char(byte);
        else if (byte == '\n')
            escaped += "\\n";
        else if (byte == '\r')
            escaped += "\\r";
        else if (byte == '\t')
            escaped += "\\t";
        else
            escaped += { '\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xf] };
    }
    escaped.append(text, end, std::string::npos);
    return escaped;
}

} // namespace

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
