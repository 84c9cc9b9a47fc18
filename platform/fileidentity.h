#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <tuple>

namespace platform {

// What a file or folder is on disk, wherever it lies and whatever names it: its device and inode.
// Two paths, or two descriptors, with one identity reach the same object. A plain value.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    static FileIdentity of(const struct stat &status) { return { status.st_dev, status.st_ino }; }

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
    bool operator<(const FileIdentity &other) const
    {
        return std::tie(device, inode) < std::tie(other.device, other.inode);
    }
};

} // namespace platform
