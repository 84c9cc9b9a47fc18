// The simulated host's envelope, mesh and mesh vertex suites.

#include "host/sdk/meshsuites.h"
#include "host/sim/envelopes.h"
#include "host/sim/suitecall.h"
#include "host/sim/suitetables.h"

namespace hostsim {

namespace {

using namespace hostsdk;
using namespace suites;

// Stops the call through require unless the handle's art is an envelope.
Art &envelopeOf(ArtHandle handle)
{
    Art &art = artOf(handle);
    require(art.type == kEnvelopeArt);
    return art;
}

MeshGrid &meshOf(ArtHandle handle)
{
    Art &art = artOf(handle);
    require(art.type == kMeshArt);
    return art.mesh;
}

// The vertex behind a handle, while its mesh still has it.
struct VertexAt
{
    // A reference into the art's grid. It stays valid only while that art remains in the
    // document's map, so it is used at once within one call.
    MeshGrid &grid;
    int column;
    int row;
    MeshVertex &vertex() const { return grid.vertex(column, row); }
};

// The handle records a column and a row, not the vertex itself. After a column line is inserted
// before it, the same handle names the neighbouring vertex. After enough lines are removed (for
// example, column 4 once only 3 columns remain), the handle fails as bad.
VertexAt vertexOf(MeshVertexHandle handle)
{
    auto &vertices = host().handles().vertices;
    auto found = vertices.find(idOf(handle));
    require(found != vertices.end(), kErrorBadHandle);
    Art *mesh = document().find(found->second.mesh);
    require(mesh && mesh->type == kMeshArt && mesh->mesh.contains(found->second.column, found->second.row),
            kErrorBadHandle);
    return { mesh->mesh, found->second.column, found->second.row };
}

const EnvelopeSuite envelopeSuite = {
    [](const ArtHandle *arts, int32_t count, const int32_t *grid, const EnvelopeOptions *options,
       ArtHandle *envelope) {
        return call("Envelope.MakeEnvelopeMesh", [&] {
            // With no arts (count 0), arts may be null, and an empty list is passed on to
            // makeEnvelope.
            require(envelope != nullptr && count >= 0 && (arts || count == 0));
            std::vector<int> wrapped;
            for (int32_t i = 0; i < count; ++i)
                wrapped.push_back(artOf(arts[i]).id);
            SimDocument &d = document();
            // A null grid falls back to the document's default mesh size, which is 4 by 4 in a new
            // document.
            const int columns = grid ? grid[0] : d.defaultMeshColumns;
            const int rows = grid ? grid[1] : d.defaultMeshRows;
            require(columns >= 1 && rows >= 1);
            // Null options give a value-initialised EnvelopeOptions. An id of 0 from makeEnvelope
            // means no envelope was made.
            const int id = makeEnvelope(d, wrapped, columns, rows, options ? *options : EnvelopeOptions {});
            require(id != 0, kErrorNoArt);
            *envelope = handleOf<ArtHandle>(id);
        });
    },
    [](ArtHandle envelope, ArtHandle *mesh) {
        return call("Envelope.GetEnvelopeObject", [&] {
            const Art &art = envelopeOf(envelope);
            // The link is 0 once the mesh has been detached from the envelope, which the suite
            // reports as no art.
            require(art.envelopeMesh != 0, kErrorNoArt);
            *mesh = handleOf<ArtHandle>(art.envelopeMesh);
        });
    },
    [](ArtHandle envelope, ArtHandle *contents) {
        return call("Envelope.GetEnvelopeContents", [&] {
            const Art &art = envelopeOf(envelope);
            require(art.envelopeContents != 0, kErrorNoArt);
            *contents = handleOf<ArtHandle>(art.envelopeContents);
        });
    },
    [](ArtHandle envelope) {
        return call("Envelope.ReleaseEnvelope",
                    [&] { releaseEnvelope(document(), envelopeOf(envelope).id); });
    },
};

// One set of functions for each real type R (float or double), so the mesh and vertex suites share
// the code and only convert points at the edges.
template<typename R>
struct MeshFunctions
{
    static ErrorCode GetMeshSize(ArtHandle mesh, int32_t *columns, int32_t *rows)
    {
        return call("Mesh.GetMeshSize", [&] {
            const MeshGrid &grid = meshOf(mesh);
            *columns = grid.columns();
            *rows = grid.rows();
        });
    }
    static ErrorCode RemoveGridLines(ArtHandle mesh, R column, R row)
    {
        // The result of removeLines is dropped, so coordinates that lie on no interior line
        // succeed without changing anything.
        return call("Mesh.RemoveGridLines", [&] { meshOf(mesh).removeLines(double(column), double(row)); });
    }
    static ErrorCode InsertColumnLine(ArtHandle mesh, int32_t *index, R column)
    {
        return call("Mesh.InsertColumnLine", [&] {
            const int line = meshOf(mesh).insertColumnLine(double(column));
            // The out parameter is written only on success.
            require(line >= 0, kErrorOutOfRange);
            *index = line;
        });
    }
    static ErrorCode InsertRowLine(ArtHandle mesh, int32_t *index, R row)
    {
        return call("Mesh.InsertRowLine", [&] {
            const int line = meshOf(mesh).insertRowLine(double(row));
            require(line >= 0, kErrorOutOfRange);
            *index = line;
        });
    }
    static ErrorCode GetMeshVertex(ArtHandle mesh, int32_t column, int32_t row, MeshVertexHandle *vertex)
    {
        return call("Mesh.GetMeshVertex", [&] {
            require(meshOf(mesh).contains(column, row), kErrorOutOfRange);
            // Each call makes a new handle, even for a vertex that already has one. Each one stays
            // counted in the host's handles until ReleaseVertex erases it.
            const int id = host().handles().nextId++;
            host().handles().vertices[id] = { artOf(mesh).id, column, row };
            *vertex = handleOf<MeshVertexHandle>(id);
        });
    }

    static ErrorCode GetVertexPoint(MeshVertexHandle vertex, RealPointT<R> *point)
    {
        return call("MeshVertex.GetVertexPoint",
                    [&] { *point = hostPoint<R>(vertexOf(vertex).vertex().point); });
    }
    static ErrorCode SetVertexPoint(MeshVertexHandle vertex, const RealPointT<R> *point)
    {
        return call("MeshVertex.SetVertexPoint", [&] { vertexOf(vertex).vertex().point = simPoint(*point); });
    }
    static int32_t GetControlIndex(MeshVertexHandle vertex, int16_t direction, int16_t side)
    {
        // The function returns the index itself rather than an error code, so a bad handle or
        // direction just leaves -1.
        int32_t index = -1;
        call("MeshVertex.GetControlIndex", [&] {
            const VertexAt at = vertexOf(vertex);
            index = at.grid.controlIndex(at.column, at.row, direction, side);
        });
        return index;
    }
    static std::optional<Point> &controlOf(MeshVertexHandle vertex, int32_t index)
    {
        const VertexAt at = vertexOf(vertex);
        // The index must match its own direction (index / 2) and side (index % 2) at this vertex.
        // For example, index 3 on row 0 maps to direction 1 and side 1, which has no handle, so it
        // is out of range.
        require(index >= 0 && index < 4
                        && at.grid.controlIndex(at.column, at.row, index / 2, index % 2) == index,
                kErrorOutOfRange);
        return at.vertex().controls[size_t(index)];
    }
    static ErrorCode GetControlPoint(MeshVertexHandle vertex, int32_t index, RealPointT<R> *point)
    {
        return call("MeshVertex.GetControlPoint", [&] {
            const std::optional<Point> &control = controlOf(vertex, index);
            *point = hostPoint<R>(control.value_or(vertexOf(vertex).vertex().point));
        });
    }
    static ErrorCode SetControlPoint(MeshVertexHandle vertex, int32_t index, const RealPointT<R> *point)
    {
        // Assigning through the returned reference sets the handle, so an empty one becomes
        // present.
        return call("MeshVertex.SetControlPoint", [&] { controlOf(vertex, index) = simPoint(*point); });
    }
    static ErrorCode ReleaseVertex(MeshVertexHandle vertex)
    {
        // Erasing an id that is not in the map returns 0, so a second release of the same handle
        // fails as a bad handle.
        return call("MeshVertex.ReleaseVertex",
                    [&] { require(host().handles().vertices.erase(idOf(vertex)) == 1, kErrorBadHandle); });
    }
};

// The functions are listed in the order of MeshSuiteT's fields, because aggregate initialisation
// pairs them by position.
template<typename R>
const MeshSuiteT<R> meshSuite = {
    MeshFunctions<R>::GetMeshSize,   MeshFunctions<R>::RemoveGridLines, MeshFunctions<R>::InsertColumnLine,
    MeshFunctions<R>::InsertRowLine, MeshFunctions<R>::GetMeshVertex,
};

template<typename R>
const MeshVertexSuiteT<R> meshVertexSuite = {
    MeshFunctions<R>::GetVertexPoint,  MeshFunctions<R>::SetVertexPoint,  MeshFunctions<R>::GetControlIndex,
    MeshFunctions<R>::GetControlPoint, MeshFunctions<R>::SetControlPoint, MeshFunctions<R>::ReleaseVertex,
};

} // namespace

const void *meshSuiteTable(SuiteId id, bool floatReals)
{
    switch (id) {
    case SuiteId::Envelope:
        return &envelopeSuite;
    case SuiteId::Mesh:
        // The cast gives both branches of the conditional a common type. floatReals picks the
        // float instances, and any other suite id yields nullptr.
        return floatReals ? static_cast<const void *>(&meshSuite<float>) : &meshSuite<double>;
    case SuiteId::MeshVertex:
        return floatReals ? static_cast<const void *>(&meshVertexSuite<float>) : &meshVertexSuite<double>;
    default:
        return nullptr;
    }
}

} // namespace hostsim
