#pragma once

#include "plugin/imodifier.h"

namespace plugin {

// Lays the mesh out on the developed surface of the cone: an annular sector around the apex
// (CentreX(), ApexY()). Rows run radially from the first row to the last, columns along the arc;
// angles are measured from +y towards +x. A cone wider at the bottom than at the top is mirrored:
// its apex lies above the label and radii are negative, with column 0 still on the left.
class CurveModifier : public IModifier
{
public:
    CurveModifier(const ConeParameters &cone, int columns, int rows, const Rectangle &label,
                  const Rectangle &mesh);

    void Vertex(int column, int row, Point &position, Point &columnTangent, Point &rowTangent) override;
    Real RowWidth(float t) override;

    double CentreX() const { return m_centreX; }
    double ApexY() const { return m_apexY; }
    bool Mirrored() const { return m_mirrored; }

private:
    int m_columns;
    int m_rows;
    Rectangle m_label;
    Rectangle m_mesh;
    double m_centreX = 0;
    double m_apexY = 0;
    double m_theta = 0;
    double m_slantTop = 0;
    double m_slantBottom = 0;
    double m_arcTop = 0;
    double m_arcBottom = 0;
    bool m_mirrored = false;
};

} // namespace plugin
