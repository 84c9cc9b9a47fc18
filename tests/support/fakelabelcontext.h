#pragma once

#include "plugin/ilabelcontext.h"

#include <functional>

// A label run without a host: a label of a fixed size whose "mesh" is laid out by the real cone
// geometry on every accepted cone, so that a cone that slips through as NaN or infinity shows.
class FakeLabelContext : public plugin::ILabelContext
{
public:
    FakeLabelContext(plugin::Real width, plugin::Real height);

    plugin::Real LabelWidth() const override { return m_label.x1 - m_label.x0; }
    plugin::Real LabelHeight() const override { return m_label.y1 - m_label.y0; }
    void MarkAccepted() override { accepted = true; }
    void ApplyCone(const plugin::ConeParameters &cone, plugin::ConeVerdict &verdict) override;

    bool accepted = false;
    int conesApplied = 0; // cones that reshaped the mesh
    int nonFiniteVertices = 0; // mesh vertices with a point or a handle NaN or infinite, over all cones
    std::function<void()> beforeApply; // lets a test make ApplyCone fail in its own way

private:
    plugin::Rectangle m_label;
};
