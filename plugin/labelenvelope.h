#pragma once

#include "plugin/ilabelcontext.h"
#include "plugin/labelmesh.h"

#include <memory>

namespace plugin {

// The plug-in's handle on the artwork of one label run: the envelope mesh made from the selection
// inside a silent undo step, the label's size, and whether the user accepted the result. Destroying
// it keeps the distorted artwork when accepted and takes every change back otherwise.
// Everything runs on the host's main thread.
class LabelEnvelope : public ILabelContext
{
public:
    LabelEnvelope() = default;
    ~LabelEnvelope() override;
    LabelEnvelope(const LabelEnvelope &) = delete;
    LabelEnvelope &operator=(const LabelEnvelope &) = delete;

    // Wraps the selection into the envelope and fixes the label rectangle: the visible part of the
    // enveloped artwork, or the active artboard. A failing host call throws Exception with the host's
    // code after every change is taken back.
    void Create(bool fromSelection);

    Real LabelWidth() const override { return m_labelWidth; }
    Real LabelHeight() const override { return m_labelHeight; }
    void MarkAccepted() override { m_accepted = true; }
    // Throws Exception before anything changes when the cone cannot carry the label; otherwise
    // rebuilds the mesh as 16 x 8 patches, places it and has the document redrawn.
    void ApplyCone(const ConeParameters &cone, ConeVerdict &verdict) override;

    bool Accepted() const { return m_accepted; }

    // The bounds of what is visible of an art: locked and hidden art count for nothing, and a
    // clipping group shows only what lies inside its clipping objects. Throws Exception.
    static Rectangle VisibleBounds(hostsdk::ArtHandle art);

private:
    // Takes the envelope apart and removes the mesh, then takes every change of the command back.
    void Discard();

    std::unique_ptr<LabelMesh> m_mesh;
    hostsdk::ArtHandle m_envelope = nullptr;
    hostsdk::ArtHandle m_meshArt = nullptr;
    Real m_labelWidth = 0;
    Real m_labelHeight = 0;
    bool m_accepted = false;
};

} // namespace plugin
