/*
 * Keeps every art in a map keyed by id, with layers pointing at their root groups. Groups refer to
 * their children by id, and envelopes refer to their mesh and contents the same way. create hands
 * out ids, while attach and detach maintain both the parent's list and the child's parent field.
 * remove, boundsOf and inOrder walk those links recursively.
 */
#include "host/sim/simdocument.h"

#include "host/sdk/hostcodes.h"

#include <algorithm>
#include <stdexcept>

namespace hostsim {

SimDocument SimDocument::withOneLayer()
{
    SimDocument document;
    document.addLayer("Layer 1");
    return document;
}

Art *SimDocument::find(int id)
{
    auto found = arts.find(id);
    return found == arts.end() ? nullptr : &found->second;
}

const Art *SimDocument::find(int id) const
{
    auto found = arts.find(id);
    return found == arts.end() ? nullptr : &found->second;
}

Art &SimDocument::art(int id)
{
    if (Art *found = find(id))
        return *found;
    throw std::runtime_error("The document has no art " + std::to_string(id));
}

const Art &SimDocument::art(int id) const
{
    // Reuses the non-const lookup so that both overloads throw the same error for an unknown id.
    return const_cast<SimDocument *>(this)->art(id);
}

int SimDocument::addLayer(const std::string &name)
{
    Layer layer;
    layer.name = name;
    // The layer's group is created loose, with parent 0, and is reached only through the layer.
    layer.group = create(hostsdk::kGroupArt).id;
    layers.push_back(layer);
    return layer.group;
}

Art &SimDocument::create(int16_t type)
{
    // nextId only increases, so ids of removed art are never handed out again.
    Art &art = arts[nextId];
    art.id = nextId++;
    art.type = type;
    return art;
}

void SimDocument::attach(int id, int parent, size_t index)
{
    std::vector<int> &children = art(parent).children;
    // An index past the end appends the art after the last child.
    children.insert(children.begin() + long(std::min(index, children.size())), id);
    art(id).parent = parent;
}

void SimDocument::detach(int id)
{
    Art &child = art(id);
    // When the parent is not in the document, only the child's own link is cleared. An envelope
    // also drops its mesh or contents link when that art is detached.
    if (Art *parent = find(child.parent)) {
        auto &children = parent->children;
        children.erase(std::remove(children.begin(), children.end(), id), children.end());
        if (parent->envelopeMesh == id)
            parent->envelopeMesh = 0;
        if (parent->envelopeContents == id)
            parent->envelopeContents = 0;
    }
    child.parent = 0;
}

void SimDocument::remove(int id)
{
    detach(id);
    // Copied before the erase, because a reference into the map would dangle after it. Children
    // already removed are skipped, and an envelope's mesh and contents go with it.
    const Art gone = art(id);
    arts.erase(id);
    for (int child : gone.children)
        if (find(child))
            remove(child);
    for (int inner : { gone.envelopeMesh, gone.envelopeContents })
        if (inner && find(inner))
            remove(inner);
}

int SimDocument::nextSibling(int id) const
{
    const Art *parent = find(art(id).parent);
    if (!parent)
        return 0;
    auto at = std::find(parent->children.begin(), parent->children.end(), id);
    // Returns 0 when the art has no parent, is not listed among its parent's children, or is the
    // last child.
    return at == parent->children.end() || at + 1 == parent->children.end() ? 0 : *(at + 1);
}

Box SimDocument::boundsOf(int id) const
{
    const Art &a = art(id);
    switch (a.type) {
    case hostsdk::kGroupArt: {
        Box all, clip;
        bool anyChild = false, anyClip = false;
        for (int child : a.children) {
            const Box b = boundsOf(child);
            all = anyChild ? all.united(b) : b;
            anyChild = true;
            // In a clipping group, the union of all children is cut down to the intersection of
            // the clipping children. An empty group yields a default Box.
            if (a.clipGroup && art(child).clipping) {
                clip = anyClip ? clip.intersected(b) : b;
                anyClip = true;
            }
        }
        return anyClip ? all.intersected(clip) : all;
    }
    case hostsdk::kPathArt:
        if (a.segments.empty())
            return a.bounds;
        {
            // Only anchor points count here, not the handles.
            Box box { a.segments[0].point.x, a.segments[0].point.y, a.segments[0].point.x,
                      a.segments[0].point.y };
            for (const auto &segment : a.segments)
                box = box.including({ segment.point.x, segment.point.y });
            return box;
        }
    case hostsdk::kMeshArt:
        return a.mesh.bounds();
    case hostsdk::kEnvelopeArt:
        // An envelope takes the extent of its mesh art, or a default Box once that link is
        // cleared.
        return a.envelopeMesh ? boundsOf(a.envelopeMesh) : Box();
    default:
        return a.bounds;
    }
}

std::vector<int> SimDocument::inOrder() const
{
    std::vector<int> out;
    for (const Layer &layer : layers)
        collect(layer.group, out);
    return out;
}

void SimDocument::collect(int id, std::vector<int> &out) const
{
    out.push_back(id);
    for (int child : art(id).children)
        collect(child, out);
}

std::vector<int> SimDocument::selected() const
{
    std::vector<int> out;
    for (int id : inOrder())
        if (art(id).parent != 0 && (art(id).attributes & hostsdk::kArtSelected))
            out.push_back(id);
    return out;
}

} // namespace hostsim
