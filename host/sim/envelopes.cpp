/*
 * Wraps art into a new envelope and takes envelopes apart again. makeEnvelope collects the art
 * (given, or the outermost selection), notes the parent and index of the first one, detaches it
 * all, grouping several into a new group, then builds an envelope with a mesh spanning their joint
 * bounds. The mesh and contents are linked to the envelope only through its envelopeMesh and
 * envelopeContents fields and their parent ids, not as children. releaseEnvelope reverses this by
 * reattaching both parts at the envelope's index before removing it.
 */
#include "host/sim/envelopes.h"

#include "host/sdk/hostcodes.h"

#include <algorithm>
#include <stdexcept>

namespace hostsim {

namespace {

size_t indexInParent(const SimDocument &document, int id)
{
    const auto &children = document.art(document.art(id).parent).children;
    // Returns the number of children when the id is not among its parent's children.
    return size_t(std::find(children.begin(), children.end(), id) - children.begin());
}

// The selected art that lies in no selected group: a selected group is wrapped whole.
std::vector<int> outermostSelected(const SimDocument &document)
{
    std::vector<int> out;
    for (int id : document.selected()) {
        bool inside = false;
        // Walks up to, but not including, the top-level group whose parent is 0, so a selected
        // layer group never makes its contents count as inside.
        for (int p = document.art(id).parent; p && document.art(p).parent; p = document.art(p).parent)
            inside = inside || (document.art(p).attributes & hostsdk::kArtSelected);
        if (!inside)
            out.push_back(id);
    }
    return out;
}

} // namespace

int makeEnvelope(SimDocument &document, std::vector<int> arts, int columns, int rows,
                 const hostsdk::EnvelopeOptions &options)
{
    if (arts.empty())
        arts = outermostSelected(document);
    if (arts.empty())
        return 0;
    // The parent and index are taken before anything is detached, since detaching changes both.
    const int parent = document.art(arts.front()).parent;
    const size_t place = indexInParent(document, arts.front());
    Box box = document.boundsOf(arts.front());
    for (int id : arts)
        box = box.united(document.boundsOf(id));

    int contents = arts.front();
    document.detach(contents);
    if (arts.size() > 1) {
        contents = document.create(hostsdk::kGroupArt).id;
        for (int id : arts) {
            document.detach(id);
            // Each art is appended, so the new group keeps the list's order.
            document.attach(id, contents, document.art(contents).children.size());
        }
    }
    for (int id : document.selected())
        document.art(id).attributes &= ~hostsdk::kArtSelected;

    Art &envelope = document.create(hostsdk::kEnvelopeArt);
    envelope.envelopeOptions = options;
    envelope.attributes = hostsdk::kArtSelected;
    const int envelopeId = envelope.id;
    Art &mesh = document.create(hostsdk::kMeshArt);
    // The mesh spans the union of all wrapped arts' bounds, with the requested columns and rows.
    mesh.mesh = MeshGrid(box, columns, rows);
    mesh.parent = envelopeId;
    // The parent links are set directly instead of through attach, so mesh and contents stay out
    // of the envelope's children list.
    document.art(contents).parent = envelopeId;
    document.art(envelopeId).envelopeMesh = mesh.id;
    document.art(envelopeId).envelopeContents = contents;
    document.attach(envelopeId, parent, place);
    return envelopeId;
}

void releaseEnvelope(SimDocument &document, int envelope)
{
    const Art &art = document.art(envelope);
    if (art.type != hostsdk::kEnvelopeArt)
        throw std::runtime_error("The art is not an envelope");
    const int parent = art.parent;
    // Parent, place and both part ids are read before any detach or attach changes the tree.
    const size_t place = indexInParent(document, envelope);
    const int mesh = art.envelopeMesh, contents = art.envelopeContents;
    if (contents) {
        document.detach(contents);
        document.attach(contents, parent, place);
    }
    if (mesh) {
        document.detach(mesh);
        // Attached at the same index after the contents, the mesh sits before them in the children
        // list and so is drawn above them.
        document.attach(mesh, parent, place);
    }
    document.remove(envelope);
}

} // namespace hostsim
