/*
 * Lays out the envelope mesh on the developed cone. The constructor reduces the cone and the two
 * rectangles to slant distances, arc lengths, a sector angle and the apex position, and Vertex and
 * RowWidth read only these fields. A vertex takes its angle from its column across the sector,
 * widened by the mesh's margins, and its radius from its row between the two slants. Both are
 * interpolated in float precision, so that the layout matches in every build.
 */
#include "plugin/curvemodifier.h"

#include <cmath>

namespace plugin {

CurveModifier::CurveModifier(const ConeParameters &cone, int columns, int rows, const Rectangle &label,
                             const Rectangle &mesh)
    : m_columns(columns), m_rows(rows), m_label(label), m_mesh(mesh)
{
    const double radiusTop = double(cone.diameterTop) * 0.5;
    const double radiusBottom = double(cone.diameterBottom) * 0.5;
    const double difference = radiusTop - radiusBottom;
    // A cone whose top radius is smaller gets negative slants. Vertex negates its angles, so that
    // radius times sine still puts column 0 on the left.
    m_mirrored = difference < 0;

    const double width = double(label.x1) - label.x0;
    const double height = double(label.y1) - label.y0;
    // The sine keeps its sign here, so a mirrored cone gets negative slant distances.
    const double sine = ClampToUnit(difference / height);
    m_slantTop = radiusTop / sine;
    m_slantBottom = radiusBottom / sine;

    const double reference = ReferenceSlant(cone.alignment, m_slantTop, m_slantBottom);
    // The arcs are scaled so that the reference edge's arc equals the label width: width 300 with
    // slants 250 and 200 at alignment 0 gives 300 and 240. abs keeps them positive for a mirrored
    // cone.
    m_arcTop = width * std::abs(m_slantTop) / reference;
    m_arcBottom = width * std::abs(m_slantBottom) / reference;
    m_theta = width / reference;

    // Puts the first row at mesh.y0 and the last at mesh.y1 on the centre angle.
    m_centreX = label.x0 + width * 0.5;
    m_apexY = (label.y0 + height * 0.5) - (m_slantTop + m_slantBottom) * 0.5
              - ((double(label.y0) - mesh.y0) - (double(mesh.y1) - label.y1));
}

void CurveModifier::Vertex(int column, int row, Point &position, Point &columnTangent, Point &rowTangent)
{
    const double width = double(m_label.x1) - m_label.x0;
    // The mesh beyond the label on either side keeps the label's scale of theta / width per point.
    const double angleFirst = -m_theta * 0.5 - (double(m_label.x0) - m_mesh.x0) * m_theta / width;
    const double angleLast = m_theta * 0.5 + (double(m_mesh.x1) - m_label.x1) * m_theta / width;
    double angle = Interpolate32(angleFirst, angleLast, float(column) / float(m_columns));
    if (m_mirrored)
        angle = -angle;

    // Row 0 sits at the bottom slant, less the mesh's margin beyond label.y1. The last row sits at
    // the top slant, plus the margin beyond label.y0.
    const double radiusFirst = m_slantBottom - (double(m_mesh.y1) - m_label.y1);
    const double radiusLast = m_slantTop + (double(m_label.y0) - m_mesh.y0);
    const double radius = Interpolate32(radiusFirst, radiusLast, float(row) / float(m_rows));

    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // The length is 1 up to rounding; dividing by it keeps both tangents unit vectors, with the
    // column tangent perpendicular to the row direction.
    const double length = std::sqrt(sine * sine + cosine * cosine);
    const double rowX = sine / length;
    const double rowY = cosine / length;

    rowTangent = { Real(rowX), Real(rowY) };
    columnTangent = { Real(cosine / length), Real(-sine / length) };
    position = { Real(m_centreX + radius * rowX), Real(m_apexY + radius * rowY) };
}

// A t of 0 gives the bottom arc and a t of 1 the top arc, following the rows from the bottom slant
// to the top slant.
Real CurveModifier::RowWidth(float t)
{
    return Real(Interpolate32(m_arcBottom, m_arcTop, t));
}

} // namespace plugin
