/*
 * Answers the artboard count and the active artboard index by forwarding to the framework's
 * artboard suite, or kErrorNoSuchSuite while that suite is not held.
 */
#include "host/sdk/framework/artboardlist.h"

#include "host/sdk/framework/frameworksuites.h"
#include "host/sdk/hostcodes.h"

namespace hostsdk {

ErrorCode ArtboardList::GetCount(int32_t &count) const
{
    // sArtboard is null before start-up and after ReleaseSuites.
    return framework::sArtboard ? framework::sArtboard->CountArtboards(&count) : kErrorNoSuchSuite;
}

ErrorCode ArtboardList::GetActiveArtboardIndex(int32_t &index) const
{
    return framework::sArtboard ? framework::sArtboard->GetActiveArtboard(&index) : kErrorNoSuchSuite;
}

} // namespace hostsdk
