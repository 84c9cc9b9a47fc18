/*
 * Spreads the grid vertices evenly over the mesh rectangle with fixed axis-aligned tangents; this
 * is the layout for a cone whose diameters nearly match.
 */
#include "plugin/flatmodifier.h"

namespace plugin {

FlatModifier::FlatModifier(int columns, int rows, const Rectangle &label, const Rectangle &mesh)
    : m_columns(columns), m_rows(rows), m_label(label), m_mesh(mesh)
{ }

void FlatModifier::Vertex(int column, int row, Point &position, Point &columnTangent, Point &rowTangent)
{
    // Column c lands at c / m_columns of the way from mesh.x0 to mesh.x1; column 1 of 4, for
    // example, lies a quarter of the way across.
    position.x = Real(Interpolate32(m_mesh.x0, m_mesh.x1, float(column) / float(m_columns)));
    position.y = Real(Interpolate32(m_mesh.y0, m_mesh.y1, float(row) / float(m_rows)));
    columnTangent = { 1, 0 };
    rowTangent = { 0, 1 };
}

Real FlatModifier::RowWidth(float)
{
    // Every row has the label's width, whatever t is.
    return m_label.x1 - m_label.x0;
}

} // namespace plugin
