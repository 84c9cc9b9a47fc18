#pragma once

#include "host/sim/geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace hostsim {

// One vertex of an envelope mesh: its point and up to four control points, indexed
// direction * 2 + side (direction 0 towards the neighbouring columns, 1 towards the neighbouring
// rows; side 0 towards the next index, 1 towards the previous). Border vertices lack the outer ones.
struct MeshVertex
{
    Point point;
    std::array<std::optional<Point>, 4> controls;
    bool operator==(const MeshVertex &o) const { return point == o.point && controls == o.controls; }
};

// The grid of an envelope mesh: columns x rows patches whose edges are cubic Bézier curves, with
// (columns + 1) x (rows + 1) vertices stored row by row. Positions are in patch units.
class MeshGrid
{
public:
    MeshGrid() = default;
    // A regular grid spanning the box, each edge straight with its handles at a third.
    MeshGrid(const Box &box, int columns, int rows);
    // A grid from stored vertices, row by row; throws std::runtime_error when the count does not fit.
    MeshGrid(int columns, int rows, std::vector<MeshVertex> vertices);

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    MeshVertex &vertex(int column, int row) { return mVertices[index(column, row)]; }
    const MeshVertex &vertex(int column, int row) const { return mVertices[index(column, row)]; }
    const std::vector<MeshVertex> &vertices() const { return mVertices; }
    bool contains(int column, int row) const;

    // The control point index for a direction and side, negative where the vertex has none.
    int controlIndex(int column, int row, int direction, int side) const;
    // Splits the patch at the position with a new line; the index of the new line, or -1 when the
    // position lies on a line or outside the mesh.
    int insertColumnLine(double position);
    int insertRowLine(double position);
    // Removes the interior line through each coordinate that lies on one; true when any was removed.
    bool removeLines(double column, double row);
    // The box holding every point and control point.
    Box bounds() const;
    // Where the mesh takes the point at the fractions (u, v) of its width and height in grid units:
    // inside a patch, the Coons surface of the patch's four Bézier edges.
    Point map(double u, double v) const;

    bool operator==(const MeshGrid &o) const
    {
        return mColumns == o.mColumns && mRows == o.mRows && mVertices == o.mVertices;
    }

private:
    int index(int column, int row) const { return row * (mColumns + 1) + column; }
    bool removeColumnLine(double position);
    // The edge from vertex (column, row) to the next one along a row (direction 0) or a column (1),
    // at t.
    Point edge(int column, int row, int direction, double t) const;
    // Swaps columns and rows, so the row operations can be written as column operations.
    MeshGrid transposed() const;

    int mColumns = 0;
    int mRows = 0;
    std::vector<MeshVertex> mVertices;
};

} // namespace hostsim
