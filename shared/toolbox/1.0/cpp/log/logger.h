#pragma once

#include "toolbox/log/logfile.h"

#include <cstdint>
#include <mutex>
#include <string>

// The application's log: one file per run in a folder of the temporary directory, truncated when
// the run's first log line opens it, and a copy of every line on standard output. Lines are made
// with a logstream. Every method may be called on any thread; opening the file and writing a
// line happen under one lock, so lines never interleave and reach both sinks in the same order.
class Logger
{
public:
    static Logger &instance();

    // Names the log folder and the log file; once per process, before the first line.
    void init(const std::string &dirname, const std::string &filename);

    // Opens the log file unless it is open. Where no folder can hold it, lines go to standard output
    // only, the first such failure says so on standard error, and the next line tries again.
    void prepare_file_stream();

    // The folder the log is written to, for the user to open: the one holding the open file, else
    // the one the next opening tries first; empty before init.
    std::string folder() const;

private:
    friend class logstream;

    Logger() = default;
    // Writes one composed line (ending with its newline) to the sinks.
    void write(int level, std::uint8_t sinks, const std::string &text);

    mutable std::mutex mutex_;
    LogFile stream_;
    std::string folder_;
    std::string logdirname_;
    std::string logfilename_;
    bool warnedBeforeInit_ = false;
    bool warnedNoFolder_ = false;
};
