#include "plugin/labelmesh.h"

#include "plugin/hostsuites.h"

#include "host/sdk/hostcodes.h"

namespace plugin {

namespace {

using hostsdk::ArtHandle;
using hostsdk::ErrorCode;
using InsertLine = ErrorCode (*)(ArtHandle mesh, int32_t *index, Real position);

// Splits the patch between grid lines a and b in the middle and each half again, depth levels deep.
// Returns how many lines it inserted; a line the host refuses ends that branch.
int Bisect(ArtHandle mesh, InsertLine insert, int a, int b, int depth)
{
    if (depth < 1)
        return 0;
    int32_t line = 0;
    if (insert(mesh, &line, Real((a + b) * 0.5)) != hostsdk::kNoError)
        return 0;
    const int left = Bisect(mesh, insert, line - 1, line, depth - 1);
    const int right = Bisect(mesh, insert, line + left, line + left + 1, depth - 1);
    return left + right + 1;
}

} // namespace

LabelMesh::LabelMesh(ArtHandle mesh, const Rectangle &label, const Rectangle &meshRect)
    : m_mesh(mesh), m_label(label), m_meshRect(meshRect)
{ }

void LabelMesh::RebuildGrid(int columnDepth, int rowDepth) const
{
    // A host that cannot report the size, or does not merge the lines, must not keep us here: stop
    // as soon as the mesh no longer shrinks.
    int32_t columns = 0;
    int32_t rows = 0;
    bool sized = sMesh->GetMeshSize(m_mesh, &columns, &rows) == hostsdk::kNoError;
    while (sized && (columns != 1 || rows != 1)) {
        sMesh->RemoveGridLines(m_mesh, Real(columns > 1 ? 1.0 : 0.5), Real(rows > 1 ? 1.0 : 0.5));
        int32_t newColumns = 0;
        int32_t newRows = 0;
        sized = sMesh->GetMeshSize(m_mesh, &newColumns, &newRows) == hostsdk::kNoError
                && int64_t(newColumns) * newRows < int64_t(columns) * rows;
        columns = newColumns;
        rows = newRows;
    }
    Bisect(m_mesh, sMesh->InsertColumnLine, 0, 1, columnDepth);
    Bisect(m_mesh, sMesh->InsertRowLine, 0, 1, rowDepth);
}

void LabelMesh::PlaceVertices(const MeshPlacement &placement, const ConeParameters &cone) const
{
    int32_t columns = 0;
    int32_t rows = 0;
    if (sMesh->GetMeshSize(m_mesh, &columns, &rows) != hostsdk::kNoError || columns < 1 || rows < 1)
        return;
    // A host that did not split the grid as asked gets a layout of its own grid.
    if (columns != placement.Columns() || rows != placement.Rows()) {
        PlaceVertices(MeshPlacement(cone, columns, rows, m_label, m_meshRect), cone);
        return;
    }
    // Controls in the order MeshPlacement keeps them.
    const struct
    {
        int16_t direction;
        int16_t side;
    } sides[] = {
        { hostsdk::kMeshAlongColumns, hostsdk::kMeshTowardsPrevious },
        { hostsdk::kMeshAlongColumns, hostsdk::kMeshTowardsNext },
        { hostsdk::kMeshAlongRows, hostsdk::kMeshTowardsPrevious },
        { hostsdk::kMeshAlongRows, hostsdk::kMeshTowardsNext },
    };
    for (int32_t j = 0; j <= rows; ++j) {
        for (int32_t i = 0; i <= columns; ++i) {
            hostsdk::MeshVertexHandle vertex = nullptr;
            if (sMesh->GetMeshVertex(m_mesh, i, j, &vertex) != hostsdk::kNoError)
                continue;
            const PlacedVertex &placed = placement.At(i, j);
            const hostsdk::RealPoint point { placed.position.x, placed.position.y };
            sMeshVertex->SetVertexPoint(vertex, &point);
            for (int c = 0; c < 4; ++c) {
                const int32_t index = sMeshVertex->GetControlIndex(vertex, sides[c].direction, sides[c].side);
                if (index >= 0) {
                    const hostsdk::RealPoint control { placed.controls[c].x, placed.controls[c].y };
                    sMeshVertex->SetControlPoint(vertex, index, &control);
                }
            }
            sMeshVertex->ReleaseVertex(vertex);
        }
    }
}

} // namespace plugin
