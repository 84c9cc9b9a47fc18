#include "log/logfolder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes `path` and its missing parents; the result is judged by the caller's own checks.
void makeFolders(const std::string &path)
{
    for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

bool isPrivateFolder(const std::string &path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string prepareLogFolder(const std::string &base, const std::string &name)
{
    const std::string folder = joinPath(base, name);
    for (const std::string &candidate : { folder, folder + "-" + std::to_string(::geteuid()) }) {
        makeFolders(candidate);
        if (isPrivateFolder(candidate))
            return candidate;
    }
    return {};
}

std::string joinPath(const std::string &folder, const std::string &component)
{
    std::string::size_type end = folder.find_last_not_of('/');
    std::string::size_type start = component.find_first_not_of('/');
    const std::string head = end == std::string::npos ? std::string() : folder.substr(0, end + 1);
    const std::string tail = start == std::string::npos ? std::string() : component.substr(start);
    return head + "/" + tail;
}
