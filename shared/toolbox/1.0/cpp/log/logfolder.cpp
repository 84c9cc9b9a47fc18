#include "toolbox/log/logfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// Makes `path` and its missing parents; the result is judged by the caller's own checks.
void makeFolders(const std::string &path)
{
    for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

// A descriptor of the folder at `path` when it is a private folder of ours, else -1. The last
// component is never followed, and the checks look at what was opened, not at the path again.
int openPrivateFolder(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

LogFolder::LogFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) { }

LogFolder::~LogFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

LogFolder::LogFolder(LogFolder &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_))
{ }

LogFolder &LogFolder::operator=(LogFolder &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

LogFolder LogFolder::open(const std::string &base, const std::string &name,
                          const std::function<bool(int folder)> &use)
{
    for (const std::string &candidate : candidates(base, name)) {
        makeFolders(candidate);
        LogFolder opened(openPrivateFolder(candidate), candidate);
        if (opened.isOpen() && use(opened.descriptor()))
            return opened;
    }
    return {};
}

std::vector<std::string> LogFolder::candidates(const std::string &base, const std::string &name)
{
    const std::string folder = joinPath(base, name);
    return { folder, folder + "-" + std::to_string(::geteuid()) };
}

std::string joinPath(const std::string &folder, const std::string &component)
{
    std::string::size_type end = folder.find_last_not_of('/');
    std::string::size_type start = component.find_first_not_of('/');
    const std::string head = end == std::string::npos ? std::string() : folder.substr(0, end + 1);
    const std::string tail = start == std::string::npos ? std::string() : component.substr(start);
    return head + "/" + tail;
}
