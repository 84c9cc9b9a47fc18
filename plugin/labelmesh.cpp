#include "labelmesh.h"

#include "hostsuites.h"
#include "imodifier.h"

#include "host/sdk/hostcodes.h"

#include <cmath>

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

Point Scaled(const Point &p, Real factor)
{
    return { p.x * factor, p.y * factor };
}

hostsdk::RealPoint Offset(const Point &p, const Point &by, Real sign)
{
    return { p.x + sign * by.x, p.y + sign * by.y };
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

void LabelMesh::PlaceVertices(const ConeParameters &cone) const
{
    int32_t columns = 0;
    int32_t rows = 0;
    if (sMesh->GetMeshSize(m_mesh, &columns, &rows) != hostsdk::kNoError || columns < 1 || rows < 1)
        return;
    const std::unique_ptr<IModifier> modifier = MakeModifier(cone, columns, rows, m_label, m_meshRect);

    // A handle a third of the arc per patch long approximates each circular arc by cubic segments.
    const Real rowHandle = std::abs(m_label.y1 - m_label.y0) / rows / 3;
    for (int32_t j = 0; j <= rows; ++j) {
        const Real columnHandle = modifier->RowWidth(float(j) / float(rows)) / columns / 3;
        for (int32_t i = 0; i <= columns; ++i) {
            Point position;
            Point columnTangent;
            Point rowTangent;
            modifier->Vertex(i, j, position, columnTangent, rowTangent);
            columnTangent = Scaled(columnTangent, columnHandle);
            rowTangent = Scaled(rowTangent, rowHandle);

            hostsdk::MeshVertexHandle vertex = nullptr;
            if (sMesh->GetMeshVertex(m_mesh, i, j, &vertex) != hostsdk::kNoError)
                continue;
            const hostsdk::RealPoint point { position.x, position.y };
            sMeshVertex->SetVertexPoint(vertex, &point);
            struct Handle
            {
                int16_t direction;
                int16_t side;
                const Point &tangent;
                Real sign;
            };
            const Handle handles[] = {
                { hostsdk::kMeshAlongColumns, hostsdk::kMeshTowardsPrevious, columnTangent, -1 },
                { hostsdk::kMeshAlongColumns, hostsdk::kMeshTowardsNext, columnTangent, 1 },
                { hostsdk::kMeshAlongRows, hostsdk::kMeshTowardsPrevious, rowTangent, -1 },
                { hostsdk::kMeshAlongRows, hostsdk::kMeshTowardsNext, rowTangent, 1 },
            };
            for (const Handle &handle : handles) {
                const int32_t index = sMeshVertex->GetControlIndex(vertex, handle.direction, handle.side);
                if (index >= 0) {
                    const hostsdk::RealPoint control = Offset(position, handle.tangent, handle.sign);
                    sMeshVertex->SetControlPoint(vertex, index, &control);
                }
            }
            sMeshVertex->ReleaseVertex(vertex);
        }
    }
}

} // namespace plugin
