/*
 * Returns TMPDIR when set and not empty, otherwise /tmp.
 */
#include "platform/tempfolder.h"

#include <cstdlib>

namespace platform {

std::string temporaryFolder()
{
    const char *tmpdir = std::getenv("TMPDIR");
    if (tmpdir && *tmpdir)
        return tmpdir;
    return "/tmp";
}

} // namespace platform
