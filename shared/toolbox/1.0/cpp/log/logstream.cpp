#include "log/logstream.h"

#include "log/logger.h"

#include <iostream>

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
        text_ << '\n';
        logger_->write(level_, sinks_, text_.str());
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
