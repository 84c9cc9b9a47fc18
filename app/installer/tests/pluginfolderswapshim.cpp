// Preloaded into the privileged child: just before the plug-in is made or removed, it moves the
// plug-ins folder aside and puts a link to another folder at its path, as anyone who may write into
// the host's folder could at that moment. SWAP_FOLDER names the folder, SWAP_TARGET where the link
// points.
#include "tests/support/folderswap.h"

#include <dlfcn.h>

namespace {

void swapOnce(const char *path)
{
    if (pathIsNamed(path, "velumo.aip"))
        swapFolderForLinkOnce();
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int symlink(const char *target, const char *path)
{
    static const auto real = next<int (*)(const char *, const char *)>("symlink");
    swapOnce(path);
    return real(target, path);
}

extern "C" int symlinkat(const char *target, int folder, const char *path)
{
    static const auto real = next<int (*)(const char *, int, const char *)>("symlinkat");
    swapOnce(path);
    return real(target, folder, path);
}

extern "C" int unlink(const char *path)
{
    static const auto real = next<int (*)(const char *)>("unlink");
    swapOnce(path);
    return real(path);
}

extern "C" int unlinkat(int folder, const char *path, int flags)
{
    static const auto real = next<int (*)(int, const char *, int)>("unlinkat");
    swapOnce(path);
    return real(folder, path, flags);
}
