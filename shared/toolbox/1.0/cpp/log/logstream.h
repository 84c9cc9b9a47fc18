#pragma once

#include "toolbox/log/loglevel.h"
#include "toolbox/log/logsink.h"

#include <QString>

#include <cstdint>
#include <sstream>
#include <string>

class Logger;

// `text` with every control character in it written as an escape, so that it shows as one line.
std::string withControlsEscaped(const std::string &text);

// One log line in the making, made on the stack for one statement:
//     logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "text " << 42;
// The text is composed without a lock on the calling thread and written whole, under the logger's
// lock, when the logstream is destroyed, with its control characters escaped so that one statement
// is one line. Making one opens the log file if it is not open yet.
class logstream
{
public:
    logstream(Logger &logger, int level, std::uint8_t sinks);
    ~logstream();
    logstream(const logstream &) = delete;
    logstream &operator=(const logstream &) = delete;

    template<typename T>
    logstream &operator<<(const T &value)
    {
        text_ << value;
        return *this;
    }
    logstream &operator<<(std::ostream &(*manipulator)(std::ostream &));
    // The UTF-8 form of the text, up to its first NUL character.
    logstream &operator<<(const QString &text);

private:
    int level_;
    std::ostringstream text_;
    std::uint8_t sinks_;
    Logger *logger_;
};
