#include "log/logfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

LogFile::~LogFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool LogFile::open(int folder, const std::string &name)
{
    fd_ = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ >= 0)
        ::fchmod(fd_, 0600); // a file left by an earlier run keeps its mode otherwise
    return fd_ >= 0;
}

void LogFile::write(const std::string &bytes)
{
    std::string::size_type done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw std::system_error(errno, std::generic_category(), "write log file");
        done += std::string::size_type(written);
    }
}
