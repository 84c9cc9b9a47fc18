#pragma once

#include <string>

// The open log file, written through its descriptor so that no library buffer holds a line back.
// It is opened truncated, for the owner only, inside an open folder, never through a symbolic link
// and only when it is a regular file.
// Not thread-safe: the Logger serialises every call.
class LogFile
{
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile &) = delete;
    LogFile &operator=(const LogFile &) = delete;

    // Opens the file `name` inside the open folder `folder` without waiting on what stands there;
    // call only while closed. Returns whether it is open now: not when anything but a regular file
    // (a FIFO, a folder, a link) is at that name.
    bool open(int folder, const std::string &name);
    bool isOpen() const { return fd_ >= 0; }
    // Writes all of `bytes`; throws std::system_error when the system refuses.
    void write(const std::string &bytes);

private:
    int fd_ = -1;
};
