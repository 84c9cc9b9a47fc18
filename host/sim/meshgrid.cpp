/*
 * Holds an envelope mesh as a row-major grid of vertices, each with up to four Bézier handles, so
 * that vertex (column, row) sits at row * (columns + 1) + column. The box constructor lays out
 * straight edges, and the stored-vertices constructor takes a grid as it is and only checks its
 * size. Inserting a line splits the cubic edges it crosses and removing one drops a vertex column.
 * The row operations swap columns and rows, run the column code and swap back. edge evaluates one
 * Bézier edge and map blends four of them into a Coons patch.
 */
#include "host/sim/meshgrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hostsim {

namespace {
constexpr int kNextColumn = 0;
constexpr int kPreviousColumn = 1;
constexpr int kNextRow = 2;
constexpr int kPreviousRow = 3;

// True only for a whole-number position strictly inside the grid: with count 4, position 2 passes,
// while 0, 4 (border lines) and 2.5 fail.
bool onInteriorLine(double position, int count)
{
    return position > 0 && position < count && position == std::floor(position);
}
} // namespace

MeshGrid::MeshGrid(const Box &box, int columns, int rows)
    : mColumns(columns), mRows(rows), mVertices(size_t(columns + 1) * size_t(rows + 1))
{
    if (columns < 1 || rows < 1)
        throw std::runtime_error("A mesh needs at least one column and one row");
    // Patch size in box units. For example, x0 = 0, x1 = 12 and four columns give dx = 3, so each
    // horizontal handle sits 1 away from its vertex.
    const double dx = (box.x1 - box.x0) / columns;
    const double dy = (box.y1 - box.y0) / rows;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            MeshVertex &v = vertex(i, j);
            v.point = { box.x0 + dx * i, box.y0 + dy * j };
            // A handle that would point past the border is left empty, so the last column has no
            // next-column handle and the first has no previous one.
            if (i < columns)
                v.controls[kNextColumn] = v.point + Point { dx / 3, 0 };
            if (i > 0)
                v.controls[kPreviousColumn] = v.point - Point { dx / 3, 0 };
            if (j < rows)
                v.controls[kNextRow] = v.point + Point { 0, dy / 3 };
            if (j > 0)
                v.controls[kPreviousRow] = v.point - Point { 0, dy / 3 };
        }
    }
}

MeshGrid::MeshGrid(int columns, int rows, std::vector<MeshVertex> vertices)
    : mColumns(columns), mRows(rows), mVertices(std::move(vertices))
{
    if (columns < 1 || rows < 1 || mVertices.size() != (size_t(columns) + 1) * (size_t(rows) + 1))
        throw std::runtime_error("The mesh's vertices do not match its columns and rows");
}

bool MeshGrid::contains(int column, int row) const
{
    return column >= 0 && column <= mColumns && row >= 0 && row <= mRows;
}

int MeshGrid::controlIndex(int column, int row, int direction, int side) const
{
    // direction and side must each be 0 or 1. Any other value, or a vertex outside the grid, gives
    // -1.
    if (!contains(column, row) || direction < 0 || direction > 1 || side < 0 || side > 1)
        return -1;
    const int position = direction == 0 ? column : row;
    const int last = direction == 0 ? mColumns : mRows;
    if ((side == 0 && position == last) || (side == 1 && position == 0))
        return -1;
    return direction * 2 + side;
}

int MeshGrid::insertColumnLine(double position)
{
    // Rejects positions on an existing line or outside the grid. Position 1.25 passes with k = 1
    // and t = 0.25, and the new line becomes column 2.
    if (!(position > 0 && position < mColumns) || position == std::floor(position))
        return -1;
    const int k = int(std::floor(position));
    const double t = position - k;
    std::vector<MeshVertex> added(size_t(mRows + 1));
    for (int j = 0; j <= mRows; ++j) {
        MeshVertex &a = vertex(k, j);
        MeshVertex &b = vertex(k + 1, j);
        // Split the edge's cubic at t (de Casteljau); the new vertex takes the row handles in between.
        const Point p0 = a.point, p1 = a.controls[kNextColumn].value_or(a.point);
        const Point p2 = b.controls[kPreviousColumn].value_or(b.point), p3 = b.point;
        const Point q0 = lerp(p0, p1, t), q1 = lerp(p1, p2, t), q2 = lerp(p2, p3, t);
        const Point r0 = lerp(q0, q1, t), r1 = lerp(q1, q2, t);
        MeshVertex &v = added[size_t(j)];
        v.point = lerp(r0, r1, t);
        v.controls[kPreviousColumn] = r0;
        v.controls[kNextColumn] = r1;
        // Row handles are offsets interpolated at t. They are set only where both neighbours have
        // them, so rows 0 and mRows keep their border gaps.
        for (int side : { kNextRow, kPreviousRow })
            if (a.controls[side] && b.controls[side])
                v.controls[side]
                        = v.point + lerp(*a.controls[side] - a.point, *b.controls[side] - b.point, t);
        // The neighbours' handles are shortened in place to the outer de Casteljau points, so the
        // two halves trace the old curve.
        a.controls[kNextColumn] = q0;
        b.controls[kPreviousColumn] = q2;
    }
    std::vector<MeshVertex> vertices;
    vertices.reserve(mVertices.size() + added.size());
    // Copies row by row under the old mColumns, because index() reads mColumns. The increment must
    // come after the copy, or every vertex would be fetched from the wrong place.
    for (int j = 0; j <= mRows; ++j)
        for (int i = 0; i <= mColumns; ++i) {
            vertices.push_back(vertex(i, j));
            if (i == k)
                vertices.push_back(added[size_t(j)]);
        }
    mVertices = std::move(vertices);
    ++mColumns;
    return k + 1;
}

int MeshGrid::insertRowLine(double position)
{
    // Works on a transposed copy and copies it back only on success, so a rejected position leaves
    // this grid unchanged.
    MeshGrid swapped = transposed();
    const int line = swapped.insertColumnLine(position);
    if (line >= 0)
        *this = swapped.transposed();
    return line;
}

bool MeshGrid::removeLines(double column, double row)
{
    // The column is removed first. The row is then removed from the transpose of the already
    // narrowed grid, so one call can drop both lines.
    bool removed = removeColumnLine(column);
    MeshGrid swapped = transposed();
    if (swapped.removeColumnLine(row)) {
        *this = swapped.transposed();
        removed = true;
    }
    return removed;
}

bool MeshGrid::removeColumnLine(double position)
{
    if (!onInteriorLine(position, mColumns))
        return false;
    // Exact, since onInteriorLine has already checked that position is a whole number. The
    // remaining neighbours keep their own handles for the merged edge.
    const int k = int(position);
    std::vector<MeshVertex> vertices;
    vertices.reserve(mVertices.size() - size_t(mRows + 1));
    for (int j = 0; j <= mRows; ++j)
        for (int i = 0; i <= mColumns; ++i)
            if (i != k)
                vertices.push_back(vertex(i, j));
    mVertices = std::move(vertices);
    --mColumns;
    return true;
}

Box MeshGrid::bounds() const
{
    // Only a default-constructed grid has no vertices. It reports a default Box.
    if (mVertices.empty())
        return Box();
    Box box { mVertices[0].point.x, mVertices[0].point.y, mVertices[0].point.x, mVertices[0].point.y };
    // Handles count as well as points, so curved edges that bulge towards their handles are
    // covered.
    for (const MeshVertex &v : mVertices) {
        box = box.including(v.point);
        for (const std::optional<Point> &c : v.controls)
            if (c)
                box = box.including(*c);
    }
    return box;
}

Point MeshGrid::edge(int column, int row, int direction, double t) const
{
    const MeshVertex &a = vertex(column, row);
    const MeshVertex &b = direction == 0 ? vertex(column + 1, row) : vertex(column, row + 1);
    // Direction 0 uses a's next-column handle and b's previous-column handle (indices 0 and 1),
    // while direction 1 uses 2 and 3. A missing handle falls back to its endpoint.
    const Point p1 = a.controls[size_t(direction * 2)].value_or(a.point);
    const Point p2 = b.controls[size_t(direction * 2 + 1)].value_or(b.point);
    const double s = 1 - t;
    return { s * s * s * a.point.x + 3 * s * s * t * p1.x + 3 * s * t * t * p2.x + t * t * t * b.point.x,
             s * s * s * a.point.y + 3 * s * s * t * p1.y + 3 * s * t * t * p2.y + t * t * t * b.point.y };
}

Point MeshGrid::map(double u, double v) const
{
    // Values of u and v outside 0..1 are clamped. The patch index is capped at the last patch, so
    // u = 1 lands at s = 1 in the last column instead of past the grid. For example, 4 columns and
    // u = 0.6 give x = 2.4, i = 2 and s = 0.4.
    const double x = std::clamp(u, 0.0, 1.0) * mColumns, y = std::clamp(v, 0.0, 1.0) * mRows;
    const int i = std::min(int(x), mColumns - 1), j = std::min(int(y), mRows - 1);
    const double s = x - i, t = y - j;
    const Point bottom = edge(i, j, 0, s), top = edge(i, j + 1, 0, s);
    const Point left = edge(i, j, 1, t), right = edge(i + 1, j, 1, t);
    const Point c00 = vertex(i, j).point, c10 = vertex(i + 1, j).point;
    const Point c01 = vertex(i, j + 1).point, c11 = vertex(i + 1, j + 1).point;
    // The two ruled surfaces (bottom to top by t, left to right by s) are added, and the bilinear
    // blend of the corners is subtracted, so the result meets all four edges exactly.
    auto blend = [&](double a, double b, double c, double d, double e, double f, double g, double h) {
        return (1 - t) * a + t * b + (1 - s) * c + s * d
               - ((1 - s) * (1 - t) * e + s * (1 - t) * f + (1 - s) * t * g + s * t * h);
    };
    return { blend(bottom.x, top.x, left.x, right.x, c00.x, c10.x, c01.x, c11.x),
             blend(bottom.y, top.y, left.y, right.y, c00.y, c10.y, c01.y, c11.y) };
}

MeshGrid MeshGrid::transposed() const
{
    MeshGrid t;
    // The sizes are set before t.vertex is used, because index() depends on t.mColumns.
    t.mColumns = mRows;
    t.mRows = mColumns;
    t.mVertices.resize(mVertices.size());
    for (int j = 0; j <= mRows; ++j)
        for (int i = 0; i <= mColumns; ++i) {
            const MeshVertex &v = vertex(i, j);
            MeshVertex &w = t.vertex(j, i);
            w.point = v.point;
            // Row handles become column handles and column handles become row handles, with each
            // side kept. This lets the column code's index meanings hold for rows.
            w.controls = { v.controls[kNextRow], v.controls[kPreviousRow], v.controls[kNextColumn],
                           v.controls[kPreviousColumn] };
        }
    return t;
}

} // namespace hostsim
