#include "fakelabelcontext.h"

#include "plugin/imodifier.h"

#include <cmath>

FakeLabelContext::FakeLabelContext(plugin::Real width, plugin::Real height) : m_label { 0, 0, width, height }
{ }

void FakeLabelContext::ApplyCone(const plugin::ConeParameters &cone, plugin::ConeVerdict &verdict)
{
    if (beforeApply)
        beforeApply();
    plugin::ValidateCone(LabelWidth(), LabelHeight(), cone, verdict);

    const int columns = 16;
    const int rows = 8;
    const auto modifier = plugin::MakeModifier(cone, columns, rows, m_label, m_label);
    // The loops use <= because a mesh of 16 by 8 cells has 17 by 9 vertices.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            plugin::Point position, columnTangent, rowTangent;
            modifier->Vertex(column, row, position, columnTangent, rowTangent);
            if (!std::isfinite(position.x) || !std::isfinite(position.y))
                ++nonFiniteVertices;
        }
    }
    ++conesApplied;
}
