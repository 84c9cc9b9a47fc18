#pragma once

#include "host/sdk/generation.h"

#include <functional>

namespace hostsdk {

// One suite that the framework acquires for a plug-in at start-up: its name, the version of the
// build's generation, and where the acquired table goes.
struct SuiteImport
{
    const char *name;
    int32_t version;
    std::function<void(const void *)> store;
};

// The import of a suite into a pointer of the plug-in, at this generation's version.
template<typename Suite>
SuiteImport importSuite(SuiteId id, const Suite **slot)
{
    return { suiteName(id), versionOf(id),
             [slot](const void *table) { *slot = static_cast<const Suite *>(table); } };
}

} // namespace hostsdk
