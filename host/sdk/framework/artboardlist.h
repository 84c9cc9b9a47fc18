#pragma once

#include "host/sdk/generation.h"

namespace hostsdk {

// The document's artboards, over the framework's "AI Artboard Suite". Host's main thread only.
class ArtboardList
{
public:
    ErrorCode GetCount(int32_t &count) const;
    // The active artboard's index; negative when none is active.
    ErrorCode GetActiveArtboardIndex(int32_t &index) const;
};

} // namespace hostsdk
