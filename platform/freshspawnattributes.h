#pragma once

#include <spawn.h>

namespace platform {

// Spawn attributes under which a new program starts with no signal blocked or ignored, whatever the
// starting thread had. For one posix_spawn call on the thread that made them.
class FreshSpawnAttributes
{
public:
    FreshSpawnAttributes();
    ~FreshSpawnAttributes();
    FreshSpawnAttributes(const FreshSpawnAttributes &) = delete;
    FreshSpawnAttributes &operator=(const FreshSpawnAttributes &) = delete;

    const posix_spawnattr_t *get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

} // namespace platform
