#pragma once

#include "host/sdk/types.h"
#include "plugin/conegeometry.h"
#include "plugin/meshplacement.h"

namespace plugin {

// The envelope mesh of one label run with the two rectangles fixed when the envelope was made: the
// label rectangle (what the user sees as the label) and the mesh rectangle (the extent of the
// enveloped artwork). Reshapes the mesh through the host's mesh suites; host's main thread only.
class LabelMesh
{
public:
    LabelMesh(hostsdk::ArtHandle mesh, const Rectangle &label, const Rectangle &meshRect);

    // The grid RebuildGrid makes: 2^4 x 2^3 patches.
    static constexpr int kColumnDepth = 4;
    static constexpr int kRowDepth = 3;
    static constexpr int kColumns = 1 << kColumnDepth;
    static constexpr int kRows = 1 << kRowDepth;

    // Merges the mesh down to one patch, then bisects it into 2^columnDepth x 2^rowDepth patches.
    void RebuildGrid(int columnDepth, int rowDepth) const;
    // Moves every vertex and every control point to where the placement puts it. A grid of another
    // size than the placement's (a host that refused to split it) is laid out afresh for the cone.
    void PlaceVertices(const MeshPlacement &placement, const ConeParameters &cone) const;

    hostsdk::ArtHandle Art() const { return m_mesh; }
    const Rectangle &Label() const { return m_label; }
    const Rectangle &MeshRect() const { return m_meshRect; }

private:
    hostsdk::ArtHandle m_mesh;
    Rectangle m_label;
    Rectangle m_meshRect;
};

} // namespace plugin
