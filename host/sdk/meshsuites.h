#pragma once

#include "host/sdk/types.h"

// The suites that make envelopes and reshape envelope meshes. Every operation returns an error code
// unless its comment says otherwise.
//
// A mesh has columns x rows patches and (columns + 1) x (rows + 1) vertices. Grid positions are reals
// in patch units: column position 1.0 is the second vertical grid line, 0.5 the middle of the first
// patch. Each vertex has up to four control points, one per direction (kMeshAlongColumns: towards the
// neighbouring columns, kMeshAlongRows: towards the neighbouring rows) and side (kMeshTowardsNext,
// kMeshTowardsPrevious); a vertex on the mesh's border has none on the outer side.

namespace hostsdk {

// "AI Envelope Suite"
struct EnvelopeSuite
{
    // Wraps art into a new envelope mesh. With no art list (null, 0) the current selection is wrapped.
    // grid: columns and rows of the new mesh, or null for the host's default. The new envelope is
    // placed where the topmost wrapped art was and becomes the selection.
    ErrorCode (*MakeEnvelopeMesh)(const ArtHandle *arts, int32_t count, const int32_t *grid,
                                  const EnvelopeOptions *options, ArtHandle *envelope);
    // The envelope's mesh object.
    ErrorCode (*GetEnvelopeObject)(ArtHandle envelope, ArtHandle *mesh);
    // The art inside the envelope (a group when several were wrapped).
    ErrorCode (*GetEnvelopeContents)(ArtHandle envelope, ArtHandle *contents);
    // Takes the envelope apart: its contents go back in its place, undistorted, with the mesh object
    // above them; the envelope art is gone.
    ErrorCode (*ReleaseEnvelope)(ArtHandle envelope);
};

// "AI Mesh Suite"
template<typename R>
struct MeshSuiteT
{
    ErrorCode (*GetMeshSize)(ArtHandle mesh, int32_t *columns, int32_t *rows);
    // Removes the column line and the row line through the grid position. A coordinate inside a patch,
    // or on the mesh's border, removes nothing in that direction; the merged patch keeps the outer
    // control points of the two it replaces.
    ErrorCode (*RemoveGridLines)(ArtHandle mesh, R column, R row);
    // Splits the patch at the grid position with a new line and gives the new line's index.
    ErrorCode (*InsertColumnLine)(ArtHandle mesh, int32_t *index, R column);
    ErrorCode (*InsertRowLine)(ArtHandle mesh, int32_t *index, R row);
    // A handle on the vertex, valid until it is released through the vertex suite.
    ErrorCode (*GetMeshVertex)(ArtHandle mesh, int32_t column, int32_t row, MeshVertexHandle *vertex);
};

// "AI Mesh Vertex Suite"
template<typename R>
struct MeshVertexSuiteT
{
    ErrorCode (*GetVertexPoint)(MeshVertexHandle vertex, RealPointT<R> *point);
    ErrorCode (*SetVertexPoint)(MeshVertexHandle vertex, const RealPointT<R> *point);
    // The index of the control point in a direction on a side; negative when the vertex has none there.
    int32_t (*GetControlIndex)(MeshVertexHandle vertex, int16_t direction, int16_t side);
    ErrorCode (*GetControlPoint)(MeshVertexHandle vertex, int32_t index, RealPointT<R> *point);
    ErrorCode (*SetControlPoint)(MeshVertexHandle vertex, int32_t index, const RealPointT<R> *point);
    ErrorCode (*ReleaseVertex)(MeshVertexHandle vertex);
};

} // namespace hostsdk
