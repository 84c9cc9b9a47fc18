/*
 * Maps a suite name and version to the function table that a host of the given major version
 * serves.
 */
#include "host/sim/suitetables.h"

namespace hostsim {

const void *suiteTable(const std::string &name, int32_t version, int major)
{
    for (int i = 0; i < hostsdk::kSuiteCount; ++i) {
        const auto id = hostsdk::SuiteId(i);
        if (name != hostsdk::suiteName(id))
            continue;
        const bool floatReals = hostsdk::usesFloatReals(major);
        bool offered = false;
        // The version counts as offered when any generation from the oldest up to major uses the
        // same real type and this version.
        for (int generation = hostsdk::kOldestHostMajor; generation <= major; ++generation)
            offered = offered
                      || (hostsdk::usesFloatReals(generation) == floatReals
                          && hostsdk::suiteVersion(generation, id) == version);
        if (!offered)
            return nullptr;
        // The groups are tried in order art, mesh, app, and the first table found wins.
        if (const void *table = artSuiteTable(id, floatReals))
            return table;
        if (const void *table = meshSuiteTable(id, floatReals))
            return table;
        return appSuiteTable(id, floatReals);
    }
    // An unknown name answers null.
    return nullptr;
}

} // namespace hostsim
