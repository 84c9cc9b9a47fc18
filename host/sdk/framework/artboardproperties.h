#pragma once

#include "host/sdk/generation.h"

namespace hostsdk {

// One artboard's properties, over the framework's "AI Artboard Suite". Host's main thread only.
class ArtboardProperties
{
public:
    explicit ArtboardProperties(int32_t index);
    // The artboard's rectangle in the host's order (RealRectT).
    ErrorCode GetPosition(RealRect &rect) const;

private:
    int32_t fIndex;
};

} // namespace hostsdk
