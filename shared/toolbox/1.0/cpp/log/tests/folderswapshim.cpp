// Preloaded into a logging process: just before the log file is opened, it moves the log folder
// aside and puts a link to another folder at its path, as anyone who may rename entries in the
// temporary directory could. SWAP_FOLDER names the folder, SWAP_TARGET where the link points.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

bool isLogFile(const char *path)
{
    const char *slash = strrchr(path, '/');
    return strcmp(slash ? slash + 1 : path, "application.txt") == 0;
}

void swapOnce()
{
    static bool done = false;
    const char *folder = getenv("SWAP_FOLDER");
    const char *target = getenv("SWAP_TARGET");
    if (done || !folder || !target)
        return;
    done = true;
    rename(folder, (std::string(folder) + ".moved").c_str());
    symlink(target, folder);
}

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
    if (isLogFile(path))
        swapOnce();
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
    if (isLogFile(path))
        swapOnce();
    using OpenAt = int (*)(int, const char *, int, ...);
    static const auto next = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat"));
    return next(folder, path, flags, mode);
}
