#pragma once

#include <string>

// The open log file, written through its descriptor so that no library buffer holds a line back.
// It is opened truncated, for the owner only, inside an open folder, and never through a symbolic
// link.
// Not thread-safe: the Logger serialises every call.
class LogFile
{
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile &) = delete;
    LogFile &operator=(const LogFile &) = delete;

    // Opens the file `name` inside the open folder `folder`; call only while closed. Returns whether
    // it is open now.
    bool open(int folder, const std::string &name);
    bool isOpen() const { return fd_ >= 0; }
    // Writes all of `bytes`; throws std::system_error when the system refuses.
    void write(const std::string &bytes);

private:
    int fd_ = -1;
};
