#pragma once

// The race a hostile account can run against a privileged or careful process: a folder that was
// checked is moved aside and a link to another folder put in its place, at the moment the process
// uses it. Tests reproduce it with a shim preloaded into a child process (LD_PRELOAD) that calls
// swapFolderForLinkOnce() from the file call it intercepts; SWAP_FOLDER names the folder and
// SWAP_TARGET where the link points. Plain C++, so a shim needs nothing else.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// Whether the path's last component is `name`.
inline bool pathIsNamed(const char *path, const char *name)
{
    const char *slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, name) == 0;
}

// Moves SWAP_FOLDER aside to "<folder>.moved" and links SWAP_TARGET at its path; only the first
// call does anything.
inline void swapFolderForLinkOnce()
{
    static bool done = false;
    const char *folder = std::getenv("SWAP_FOLDER");
    const char *target = std::getenv("SWAP_TARGET");
    if (done || !folder || !target)
        return;
    done = true;
    std::rename(folder, (std::string(folder) + ".moved").c_str());
    ::symlink(target, folder);
}
