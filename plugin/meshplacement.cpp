#include "plugin/meshplacement.h"

#include "plugin/exception.h"
#include "plugin/imodifier.h"

#include <algorithm>
#include <cmath>

namespace plugin {

namespace {

const char kCannotMakeLabel[] = "The label cannot be made for these dimensions.";

[[noreturn]] void Refuse()
{
    throw Exception(Exception::kParametersCode, kCannotMakeLabel);
}

// p + direction x length, in the host's real type.
Point Offset(const Point &p, const Point &direction, Real length)
{
    const Point handle { direction.x * length, direction.y * length };
    return { p.x + handle.x, p.y + handle.y };
}

// How far from the mesh rectangle's centre a sound layout can place anything. The developed label is
// a sector whose rows are at most maxArc long (the longer of the first and the last row); at the centre
// angle the first row lies on the mesh rectangle's lower edge, and every other vertex lies within the
// mesh's height radially plus, along its row, the shorter of the sector's diameter and its arc, the arc
// growing with the part of the mesh beyond the label. Handles are shorter than a row or a column.
double Reach(double maxArc, const Rectangle &label, const Rectangle &mesh)
{
    const double meshWidth = double(mesh.x1) - mesh.x0;
    const double meshHeight = double(mesh.y1) - mesh.y0;
    const double labelWidth = double(label.x1) - label.x0;
    const double spread = std::max(2.0, meshWidth / labelWidth);
    return meshWidth + 2 * meshHeight + (maxArc + meshHeight) * (1 + spread);
}

} // namespace

MeshPlacement::MeshPlacement(const ConeParameters &cone, int columns, int rows, const Rectangle &label,
                             const Rectangle &mesh)
    : m_columns(columns), m_rows(rows)
{
    const double labelWidth = double(label.x1) - label.x0;
    const double labelHeight = double(label.y1) - label.y0;
    if (!(labelWidth > 0) || !(labelHeight > 0) || !std::isfinite(labelWidth) || !std::isfinite(labelHeight))
        Refuse();

    const std::unique_ptr<IModifier> modifier = MakeModifier(cone, columns, rows, label, mesh);
    const double maxArc
            = std::max(std::abs(double(modifier->RowWidth(0))), std::abs(double(modifier->RowWidth(1))));
    // Twice the reach: the 32-bit layout may round, but a layout that lost its precision lands far off.
    const double limit = 2 * Reach(maxArc, label, mesh);
    const double centreX = (double(mesh.x0) + mesh.x1) * 0.5;
    const double centreY = (double(mesh.y0) + mesh.y1) * 0.5;
    // NaN and infinity fail the comparison too.
    const auto sound = [&](const Point &p) { return std::hypot(p.x - centreX, p.y - centreY) <= limit; };

    // A handle a third of the arc per patch long approximates each circular arc by cubic segments;
    // the handles follow the label's height and row width also where the mesh rectangle is larger.
    const Real rowHandle = std::abs(label.y1 - label.y0) / rows / 3;
    m_vertices.reserve(size_t(columns + 1) * size_t(rows + 1));
    for (int row = 0; row <= rows; ++row) {
        const Real columnHandle = modifier->RowWidth(float(row) / float(rows)) / columns / 3;
        for (int column = 0; column <= columns; ++column) {
            PlacedVertex placed;
            Point columnTangent;
            Point rowTangent;
            modifier->Vertex(column, row, placed.position, columnTangent, rowTangent);
            placed.controls[0] = Offset(placed.position, columnTangent, -columnHandle);
            placed.controls[1] = Offset(placed.position, columnTangent, columnHandle);
            placed.controls[2] = Offset(placed.position, rowTangent, -rowHandle);
            placed.controls[3] = Offset(placed.position, rowTangent, rowHandle);
            if (!sound(placed.position)
                || !std::all_of(std::begin(placed.controls), std::end(placed.controls), sound))
                Refuse();
            m_vertices.push_back(placed);
        }
    }
}

const PlacedVertex &MeshPlacement::At(int column, int row) const
{
    return m_vertices[size_t(row) * size_t(m_columns + 1) + size_t(column)];
}

MeshPlacement PrepareCone(const ConeParameters &cone, int columns, int rows, const Rectangle &label,
                          const Rectangle &mesh, ConeVerdict &verdict)
{
    ValidateCone(label.x1 - label.x0, label.y1 - label.y0, cone, verdict);
    if (!std::isfinite(verdict.circumference))
        Refuse();
    return MeshPlacement(cone, columns, rows, label, mesh);
}

} // namespace plugin
