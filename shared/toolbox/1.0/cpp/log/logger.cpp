#include "toolbox/log/logger.h"

#include "platform/tempfolder.h"
#include "toolbox/log/logfolder.h"
#include "toolbox/log/loglevel.h"
#include "toolbox/log/logsink.h"
#include "toolbox/log/logstream.h"

#include <array>
#include <ctime>
#include <iostream>
#include <stdexcept>

namespace {

// A level outside the table gets no prefix.
const std::string &prefixOf(int level)
{
    static const std::array<std::string, 4> prefixes { "INFORMATION: ", "WARNING: ", "ERROR: ", "DEBUG: " };
    static const std::string none;
    return level >= 0 && level < int(prefixes.size()) ? prefixes[std::size_t(level)] : none;
}

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%H:%M:%S ", &local);
    return std::string(text, length);
}

} // namespace

Logger &Logger::instance()
{
    static Logger logger;
    return logger;
}

void Logger::init(const std::string &dirname, const std::string &filename)
{
    if (dirname.empty() || filename.empty())
        throw std::runtime_error("Logger initializer requires log dir and file name");
    std::lock_guard<std::mutex> lock(mutex_);
    if (!logdirname_.empty() || !logfilename_.empty())
        throw std::runtime_error("Logger initializer must be called only once");
    logdirname_ = dirname;
    logfilename_ = filename;
}

void Logger::prepare_file_stream()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_.isOpen())
        return;
    if (logfilename_.empty()) {
        // A programming error, but a log line must never end the program: say so once.
        if (!warnedBeforeInit_)
            std::cerr << "Logger: a line was logged before Logger::init; lines go to standard output only\n";
        warnedBeforeInit_ = true;
        return;
    }
    // A folder where the file cannot be opened as a regular file is passed over like an unsafe one.
    const std::string base = platform::temporaryFolder();
    const LogFolder folder = LogFolder::open(
            base, logdirname_, [this](int descriptor) { return stream_.open(descriptor, logfilename_); });
    if (folder.isOpen()) {
        folder_ = folder.path();
    } else if (!warnedNoFolder_) {
        // Otherwise a run without a log file, such as the privileged installer's whose log is its
        // only record, would give no sign of it. Once is enough; later lines still try again.
        const std::vector<std::string> tried = LogFolder::candidates(base, logdirname_);
        std::cerr << withControlsEscaped("Logger: no log folder can be used (" + tried.front() + ", "
                                         + tried.back() + "); lines go to standard output only")
                  << '\n';
        warnedNoFolder_ = true;
    }
}

std::string Logger::folder() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!folder_.empty() || logdirname_.empty())
        return folder_;
    return joinPath(platform::temporaryFolder(), logdirname_);
}

void Logger::write(int level, std::uint8_t sinks, const std::string &text)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string &prefix = prefixOf(level);
    if (sinks & LogSink::StandardOutput) {
        // A write that fails (a pipe whose reader has gone) leaves std::cout failed: standard output
        // is gone for the rest of the run, and the file below still gets this line and every other.
        std::cout << (level == LogLevel::Information ? std::string() : prefix) << text;
        std::cout.flush();
    }
    if ((sinks & LogSink::File) && stream_.isOpen())
        stream_.write(timeStamp() + prefix + text);
}
