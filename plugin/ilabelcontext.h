#pragma once

#include "plugin/conegeometry.h"

namespace plugin {

// What request handling needs of one label run: the label's size, acceptance and the reshaping of
// the mesh. The label envelope provides it; every call comes on the host's main thread.
class ILabelContext
{
public:
    virtual ~ILabelContext() = default;

    // Size of the label rectangle, points.
    virtual Real LabelWidth() const = 0;
    virtual Real LabelHeight() const = 0;

    // Keeps the distorted artwork when the run ends. Nothing takes this back.
    virtual void MarkAccepted() = 0;

    // Fills the verdict for the cone and reshapes the mesh onto it; throws Exception, before the mesh
    // is touched, when the cone cannot carry the label.
    virtual void ApplyCone(const ConeParameters &cone, ConeVerdict &verdict) = 0;
};

} // namespace plugin
