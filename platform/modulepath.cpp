/*
 * Asks the dynamic loader which loaded module holds the address, then resolves that module's file
 * name with realpath; any failure gives an empty string.
 */
#include "platform/modulepath.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>

namespace platform {

std::string modulePathContaining(const void *address)
{
    Dl_info info {};
    if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return std::string();
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved))
        return std::string();
    return resolved;
}

} // namespace platform
