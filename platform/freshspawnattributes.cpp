/*
 * Builds posix_spawn attributes that empty the child's signal mask and reset every signal to its
 * default action.
 */
#include "platform/freshspawnattributes.h"

#include <csignal>

namespace platform {

FreshSpawnAttributes::FreshSpawnAttributes()
{
    posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    // The mask and default set take effect only when these flags are set.
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

FreshSpawnAttributes::~FreshSpawnAttributes()
{
    posix_spawnattr_destroy(&attributes_);
}

} // namespace platform
