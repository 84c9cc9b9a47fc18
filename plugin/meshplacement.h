#pragma once

#include "plugin/conegeometry.h"

#include <vector>

namespace plugin {

// One mesh vertex as the cone places it, with its control points: towards the previous and the next
// column, then towards the previous and the next row.
struct PlacedVertex
{
    Point position;
    Point controls[4];
};

// The whole layout of a mesh of columns x rows patches on the cone, computed before anything in the
// document changes, so that a cone the arithmetic cannot carry is refused while the mesh still has
// its last good shape. Plain arithmetic, any thread.
class MeshPlacement
{
public:
    // Throws Exception(kParametersCode) when the label has no width or height, or when a vertex or a
    // control point would not be a finite number or would stray beyond the label's reach (the
    // coordinates then carry no precision left).
    MeshPlacement(const ConeParameters &cone, int columns, int rows, const Rectangle &label,
                  const Rectangle &mesh);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    const PlacedVertex &At(int column, int row) const;

private:
    int m_columns;
    int m_rows;
    std::vector<PlacedVertex> m_vertices;
};

// ValidateCone, then the refusal of a verdict whose circumference is not a finite number, then the
// layout: everything ApplyCone needs before it may touch the mesh.
MeshPlacement PrepareCone(const ConeParameters &cone, int columns, int rows, const Rectangle &label,
                          const Rectangle &mesh, ConeVerdict &verdict);

} // namespace plugin
