#include "toolbox/log/logfile.h"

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
    // Without O_NONBLOCK a FIFO at the path would hold the program in open() until a reader came.
    const int fd = ::openat(folder, name.c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fchmod(fd, 0600); // a file left by an earlier run keeps its mode otherwise
    fd_ = fd;
    return true;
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
