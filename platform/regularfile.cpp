/*
 * Opens the path without following a final link and without blocking, then runs fstat and fstatfs
 * on the open descriptor, so the checked file is the one later read; the constructor settles the
 * state and refusal text, and read() fills a string up to a limit.
 */
#include "platform/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

// The file systems whose files the kernel makes up as they are read.
bool isKernelPseudoFileSystem(int descriptor)
{
    // When the file system can't be queried the file is not taken as pseudo, and the other checks
    // decide.
    struct statfs fileSystem;
    if (::fstatfs(descriptor, &fileSystem) != 0)
        return false;
    switch (fileSystem.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case SECURITYFS_MAGIC:
    case TRACEFS_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

RegularFile::RegularFile(const std::string &path) : RegularFile(AT_FDCWD, path) { }

RegularFile::RegularFile(int folder, const std::string &path)
    : descriptor_(::openat(folder, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC))
{
    struct stat status;
    if (descriptor_ < 0) {
        const int error = errno;
        // ENOTDIR counts as missing: a component on the way is not a folder.
        if (error == ENOENT || error == ENOTDIR)
            state_ = State::Missing;
        else if (error == ELOOP)
            refusal_ = "is a symbolic link";
        else
            refusal_ = std::string("can't be opened: ") + std::strerror(error);
    } else if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        // A named pipe gets here without blocking thanks to O_NONBLOCK and is refused; state_
        // stays Refused in every refusal.
        refusal_ = "is not a regular file";
    } else if (isKernelPseudoFileSystem(descriptor_)) {
        refusal_ = "lies on a kernel pseudo file system";
    } else {
        state_ = State::Open;
    }
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool RegularFile::read(std::size_t limit, std::string &bytes)
{
    if (state_ != State::Open)
        return false;
    char buffer[16384];
    while (bytes.size() < limit) {
        // Asks for no more than what remains below the limit, so bytes never grows past it; when
        // bytes already holds limit bytes, nothing is read and true is returned.
        const ssize_t count = ::read(descriptor_, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (count == 0)
            return true;
        if (count > 0)
            bytes.append(buffer, std::size_t(count));
        else if (errno != EINTR) {
            refusal_ = std::string("can't be read: ") + std::strerror(errno);
            return false;
        }
    }
    return true;
}

} // namespace platform
