// Preloaded into a logging process: just before the log file is opened, it moves the log folder
// aside and puts a link to another folder at its path, as anyone who may rename entries in the
// temporary directory could. SWAP_FOLDER names the folder, SWAP_TARGET where the link points.
#include "tests/support/folderswap.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>

namespace {

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (pathIsNamed(path, "application.txt"))
        swapFolderForLinkOnce();
    using Open = int (*)(const char *, int, ...);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    return next(path, flags, mode);
}

extern "C" int openat(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (pathIsNamed(path, "application.txt"))
        swapFolderForLinkOnce();
    using OpenAt = int (*)(int, const char *, int, ...);
    static const auto next = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat"));
    return next(folder, path, flags, mode);
}
