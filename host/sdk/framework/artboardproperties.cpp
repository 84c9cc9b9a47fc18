/*
 * Reads one artboard's rectangle through the framework's artboard suite, using the index stored at
 * construction.
 */
#include "host/sdk/framework/artboardproperties.h"

#include "host/sdk/framework/frameworksuites.h"
#include "host/sdk/hostcodes.h"

namespace hostsdk {

ArtboardProperties::ArtboardProperties(int32_t index) : fIndex(index) { }

ErrorCode ArtboardProperties::GetPosition(RealRect &rect) const
{
    // Any range check on fIndex is left to the suite; kErrorNoSuchSuite while it is not held.
    return framework::sArtboard ? framework::sArtboard->GetArtboardRect(fIndex, &rect) : kErrorNoSuchSuite;
}

} // namespace hostsdk
