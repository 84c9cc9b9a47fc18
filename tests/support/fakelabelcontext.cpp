/*
 * Counts, for each cone the plugin accepts, the mesh vertices whose position or any control handle
 * is NaN or infinite after the real cone geometry lays out the label. An optional test hook runs
 * before any geometry is computed.
 */
#include "tests/support/fakelabelcontext.h"

#include "plugin/meshplacement.h"

#include <cmath>

FakeLabelContext::FakeLabelContext(plugin::Real width, plugin::Real height) : m_label { 0, 0, width, height }
{ }

void FakeLabelContext::ApplyCone(const plugin::ConeParameters &cone, plugin::ConeVerdict &verdict)
{
    if (beforeApply)
        beforeApply();
    // The label's own rectangle is passed for both rectangle arguments of PrepareCone.
    const plugin::MeshPlacement placement = plugin::PrepareCone(cone, 16, 8, m_label, m_label, verdict);
    const auto finite = [](const plugin::Point &p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // Both loops include Rows() and Columns() themselves, so the last row and column of vertices
    // are checked too.
    for (int row = 0; row <= placement.Rows(); ++row) {
        for (int column = 0; column <= placement.Columns(); ++column) {
            const plugin::PlacedVertex &placed = placement.At(column, row);
            bool sound = finite(placed.position);
            for (const plugin::Point &control : placed.controls)
                sound = sound && finite(control);
            // A vertex counts once, however many of its points are not finite.
            if (!sound)
                ++nonFiniteVertices;
        }
    }
    // The count rises even when vertices were not finite; if beforeApply throws, neither counter
    // changes.
    ++conesApplied;
}
