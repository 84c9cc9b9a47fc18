/*
 * Counts every live handle: the entries of each handle container plus the count stored for each
 * suite.
 */
#include "host/sim/hosthandles.h"

namespace hostsim {

int HostHandles::live() const
{
    int count = int(vertices.size() + artSets.size() + strings.size() + memory.size() + blocks.size());
    // Each suite entry holds a count of acquisitions, which is added in full rather than counting
    // the suite once.
    for (const auto &entry : suites)
        count += entry.second;
    return count;
}

} // namespace hostsim
