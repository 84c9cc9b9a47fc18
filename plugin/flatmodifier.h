#pragma once

#include "plugin/imodifier.h"

namespace plugin {

// Lays the mesh out undistorted over the mesh rectangle: the label of a cylinder.
class FlatModifier : public IModifier
{
public:
    FlatModifier(int columns, int rows, const Rectangle &label, const Rectangle &mesh);

    void Vertex(int column, int row, Point &position, Point &columnTangent, Point &rowTangent) override;
    Real RowWidth(float t) override;

private:
    int m_columns;
    int m_rows;
    Rectangle m_label;
    Rectangle m_mesh;
};

} // namespace plugin
