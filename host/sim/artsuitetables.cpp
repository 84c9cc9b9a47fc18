// The simulated host's art, group, path, path style, raster, layer, art set and matching art suites.

#include "host/sdk/artsuites.h"
#include "host/sim/suitecall.h"
#include "host/sim/suitetables.h"

#include <algorithm>
#include <cstdlib>

namespace hostsim {

namespace {

using namespace hostsdk;
using namespace suites;

// Finds an art's position among its parent's children by linear search. Art missing from its
// parent's list is rejected.
size_t indexInParent(const Art &art)
{
    const auto &children = document().art(art.parent).children;
    auto at = std::find(children.begin(), children.end(), art.id);
    require(at != children.end());
    return size_t(at - children.begin());
}

const Layer &layerOf(LayerHandle handle)
{
    // Layer handles hold index + 1, as GetNthLayer hands them out, so handle id 1 is the first
    // layer and id 0 maps to -1 and fails the range check.
    const int index = idOf(handle) - 1;
    require(index >= 0 && index < int(document().layers.size()), kErrorBadHandle);
    return document().layers[size_t(index)];
}

std::vector<int> &artSetOf(ArtSetHandle set)
{
    // Art sets live in the host's handle map, keyed by id; an id with no entry fails with
    // kErrorBadHandle.
    auto found = host().handles().artSets.find(idOf(set));
    require(found != host().handles().artSets.end(), kErrorBadHandle);
    return found->second;
}

// Any type other than kPathArt is rejected, which guards every path and path style entry below.
Art &pathOf(ArtHandle handle)
{
    Art &art = artOf(handle);
    require(art.type == kPathArt);
    return art;
}

// The document stores doubles. These converters move a value between that and the plug-in's real
// type, so a float build rounds on every read and write. Colour kind and corner flags pass through
// unchanged.
template<typename To, typename From>
HostColourT<To> convertColour(const HostColourT<From> &c)
{
    return { c.kind, { To(c.components[0]), To(c.components[1]), To(c.components[2]), To(c.components[3]) } };
}

template<typename To, typename From>
PathStyleT<To> convertStyle(const PathStyleT<From> &s)
{
    return { s.fillPaint,           convertColour<To>(s.fillColour),
             s.strokePaint,         convertColour<To>(s.strokeColour),
             To(s.strokeWidth),     To(s.miterLimit),
             To(s.outputResolution) };
}

template<typename To, typename From>
PathSegmentT<To> convertSegment(const PathSegmentT<From> &s)
{
    return {
        { To(s.point.x), To(s.point.y) }, { To(s.in.x), To(s.in.y) }, { To(s.out.x), To(s.out.y) }, s.corner
    };
}

// Of these entries, only GetArtBounds uses R; the other members run the same code in both
// instantiations.
template<typename R>
struct ArtFunctions
{
    static ErrorCode NewArt(int16_t type, int16_t placement, ArtHandle reference, ArtHandle *out)
    {
        return call("Art.NewArt", [&] {
            require(out != nullptr);
            SimDocument &d = document();
            // A document with no layers has nowhere to put new art, so creation fails with
            // kErrorNoArt.
            require(!d.layers.empty(), kErrorNoArt);
            // With no reference, new art goes first in the first layer's group.
            int parent = d.layers.front().group;
            size_t index = 0;
            if (reference) {
                const Art &ref = artOf(reference);
                // Above takes the reference's own index and pushes the reference down; below takes
                // the next index. Example: a reference at index 2 gives 2 for above and 3 for
                // below. The reference must have a parent.
                if (placement == kPlaceAbove || placement == kPlaceBelow) {
                    require(ref.parent != 0);
                    parent = ref.parent;
                    index = indexInParent(ref) + (placement == kPlaceBelow ? 1 : 0);
                } else {
                    // Any other placement needs a group reference and one of the two inside
                    // placements. On top means index 0; on bottom means after the last child.
                    require(ref.type == kGroupArt
                            && (placement == kPlaceInsideOnTop || placement == kPlaceInsideOnBottom));
                    parent = ref.id;
                    index = placement == kPlaceInsideOnTop ? 0 : ref.children.size();
                }
            }
            // The art is created first and only then attached at the chosen parent and index.
            const int id = d.create(type).id;
            d.attach(id, parent, index);
            *out = handleOf<ArtHandle>(id);
        });
    }
    static ErrorCode DisposeArt(ArtHandle art)
    {
        return call("Art.DisposeArt", [&] {
            // Art with no parent cannot be disposed.
            require(artOf(art).parent != 0);
            document().remove(idOf(art));
        });
    }
    static ErrorCode GetArtType(ArtHandle art, int16_t *type)
    {
        return call("Art.GetArtType", [&] { *type = artOf(art).type; });
    }
    static ErrorCode GetArtBounds(ArtHandle art, RealRectT<R> *bounds)
    {
        return call("Art.GetArtBounds", [&] { *bounds = hostRect<R>(document().boundsOf(artOf(art).id)); });
    }
    static ErrorCode GetArtUserAttr(ArtHandle art, int32_t mask, int32_t *attributes)
    {
        // Only the bits in mask are reported; all other bits read as zero.
        return call("Art.GetArtUserAttr", [&] { *attributes = artOf(art).attributes & mask; });
    }
    static ErrorCode SetArtUserAttr(ArtHandle art, int32_t mask, int32_t value)
    {
        return call("Art.SetArtUserAttr", [&] {
            Art &a = artOf(art);
            // Bits outside mask keep their value. Example: attributes 0110, mask 0011 and value
            // 0001 give 0101.
            a.attributes = (a.attributes & ~mask) | (value & mask);
        });
    }
    static ErrorCode GetArtFirstChild(ArtHandle art, ArtHandle *child)
    {
        // An art with no children yields the handle made from id 0.
        return call("Art.GetArtFirstChild", [&] {
            const Art &a = artOf(art);
            *child = handleOf<ArtHandle>(a.children.empty() ? 0 : a.children.front());
        });
    }
    static ErrorCode GetArtSibling(ArtHandle art, ArtHandle *sibling)
    {
        return call("Art.GetArtSibling",
                    [&] { *sibling = handleOf<ArtHandle>(document().nextSibling(artOf(art).id)); });
    }
    static ErrorCode GetArtParent(ArtHandle art, ArtHandle *parent)
    {
        return call("Art.GetArtParent", [&] { *parent = handleOf<ArtHandle>(artOf(art).parent); });
    }
    static bool IsArtClipping(ArtHandle art)
    {
        bool clipping = false;
        // The status from call is dropped, and clipping starts false, so any failure, such as an
        // unknown handle, reads as not clipping.
        call("Art.IsArtClipping", [&] { clipping = artOf(art).clipping; });
        return clipping;
    }
    static ErrorCode SetArtName(ArtHandle art, UnicodeStringRef name)
    {
        return call("Art.SetArtName", [&] { artOf(art).name = stringOf(name); });
    }
    static ErrorCode GetArtName(ArtHandle art, UnicodeStringRef name)
    {
        // The art's name is copied into the text of the caller's string object, replacing what it
        // held.
        return call("Art.GetArtName", [&] { stringOf(name) = artOf(art).name; });
    }
    static ErrorCode GetLayerGroup(LayerHandle layer, ArtHandle *group)
    {
        return call("Art.GetLayerGroup", [&] { *group = handleOf<ArtHandle>(layerOf(layer).group); });
    }
};

// Entries follow the order of ArtSuiteT's function pointers, all taken from the ArtFunctions
// instantiation for R.
template<typename R>
const ArtSuiteT<R> artSuite = {
    ArtFunctions<R>::NewArt,           ArtFunctions<R>::DisposeArt,     ArtFunctions<R>::GetArtType,
    ArtFunctions<R>::GetArtBounds,     ArtFunctions<R>::GetArtUserAttr, ArtFunctions<R>::SetArtUserAttr,
    ArtFunctions<R>::GetArtFirstChild, ArtFunctions<R>::GetArtSibling,  ArtFunctions<R>::GetArtParent,
    ArtFunctions<R>::IsArtClipping,    ArtFunctions<R>::SetArtName,     ArtFunctions<R>::GetArtName,
    ArtFunctions<R>::GetLayerGroup,
};

Art &groupOf(ArtHandle handle)
{
    Art &art = artOf(handle);
    // Art of any type other than kGroupArt is rejected, so both group entries refuse non-groups.
    require(art.type == kGroupArt);
    return art;
}

const GroupSuite groupSuite = {
    [](ArtHandle group, bool *clipped) {
        return call("Group.GetGroupClipped", [&] { *clipped = groupOf(group).clipGroup; });
    },
    [](ArtHandle group, bool clipped) {
        return call("Group.SetGroupClipped", [&] { groupOf(group).clipGroup = clipped; });
    },
};

template<typename R>
struct PathFunctions
{
    static ErrorCode GetPathSegmentCount(ArtHandle path, int16_t *count)
    {
        return call("Path.GetPathSegmentCount", [&] { *count = int16_t(pathOf(path).segments.size()); });
    }
    static ErrorCode SetPathSegments(ArtHandle path, int16_t index, int16_t count,
                                     const PathSegmentT<R> *segments)
    {
        return call("Path.SetPathSegments", [&] {
            auto &stored = pathOf(path).segments;
            // index may equal the current count, which appends; a larger index is rejected, so no
            // gap can open. A null segments pointer is allowed only with count 0.
            require(index >= 0 && count >= 0 && size_t(index) <= stored.size() && (segments || count == 0));
            // The path grows to hold index + count segments and never shrinks. Example: with 3
            // stored, index 2 and count 3 grow it to 5 and write segments 2 to 4, while index 0
            // and count 1 leave it at 3.
            stored.resize(std::max(stored.size(), size_t(index + count)));
            for (int i = 0; i < count; ++i)
                stored[size_t(index + i)] = convertSegment<double>(segments[i]);
        });
    }
    static ErrorCode GetPathSegments(ArtHandle path, int16_t index, int16_t count, PathSegmentT<R> *segments)
    {
        return call("Path.GetPathSegments", [&] {
            const auto &stored = pathOf(path).segments;
            // Reading needs the whole range from index to index + count - 1 to exist already.
            require(index >= 0 && count >= 0 && size_t(index + count) <= stored.size()
                    && (segments || count == 0));
            for (int i = 0; i < count; ++i)
                segments[i] = convertSegment<R>(stored[size_t(index + i)]);
        });
    }
    static ErrorCode GetPathClosed(ArtHandle path, bool *closed)
    {
        return call("Path.GetPathClosed", [&] { *closed = pathOf(path).closed; });
    }
    static ErrorCode SetPathClosed(ArtHandle path, bool closed)
    {
        return call("Path.SetPathClosed", [&] { pathOf(path).closed = closed; });
    }
    static ErrorCode GetPathStyle(ArtHandle path, PathStyleT<R> *style)
    {
        return call("PathStyle.GetPathStyle", [&] { *style = convertStyle<R>(pathOf(path).style); });
    }
    static ErrorCode SetPathStyle(ArtHandle path, const PathStyleT<R> *style)
    {
        return call("PathStyle.SetPathStyle", [&] {
            require(style != nullptr);
            // The style is stored as double whatever R is; GetPathStyle converts it back to R.
            pathOf(path).style = convertStyle<double>(*style);
        });
    }
};

template<typename R>
const PathSuiteT<R> pathSuite = {
    PathFunctions<R>::GetPathSegmentCount, PathFunctions<R>::SetPathSegments,
    PathFunctions<R>::GetPathSegments,     PathFunctions<R>::GetPathClosed,
    PathFunctions<R>::SetPathClosed,
};

// Both style entries are PathFunctions members, but they form their own suite.
template<typename R>
const PathStyleSuiteT<R> pathStyleSuite = { PathFunctions<R>::GetPathStyle, PathFunctions<R>::SetPathStyle };

const RasterSuite rasterSuite = {
    [](ArtHandle raster, RasterRecord *record) {
        return call("Raster.GetRasterInfo", [&] {
            const Art &art = artOf(raster);
            // Art that is not raster art, or a null record pointer, is rejected.
            require(art.type == kRasterArt && record != nullptr);
            *record = art.raster;
        });
    },
};

// Clears the selected bit on one art and, recursively, on every descendant.
void deselectTree(int id)
{
    Art &art = document().art(id);
    art.attributes &= ~kArtSelected;
    for (int child : art.children)
        deselectTree(child);
}

const LayerSuite layerSuite = {
    [](int32_t *count) {
        return call("Layer.CountLayers", [&] { *count = int32_t(document().layers.size()); });
    },
    [](int32_t index, LayerHandle *layer) {
        return call("Layer.GetNthLayer", [&] {
            // Valid indices are 0 to count - 1. The handle holds index + 1, so the first layer
            // does not get id 0.
            require(index >= 0 && index < int32_t(document().layers.size()), kErrorOutOfRange);
            *layer = handleOf<LayerHandle>(index + 1);
        });
    },
    [](LayerHandle layer, bool *visible) {
        return call("Layer.GetLayerVisible", [&] { *visible = layerOf(layer).visible; });
    },
    [](LayerHandle layer, bool *editable) {
        return call("Layer.GetLayerEditable", [&] { *editable = layerOf(layer).editable; });
    },
    [](LayerHandle layer) {
        // Deselection starts at the layer's group, so the group itself is cleared along with all
        // its contents.
        return call("Layer.DeselectArtOnLayer", [&] { deselectTree(layerOf(layer).group); });
    },
};

const ArtSetSuite artSetSuite = {
    [](ArtSetHandle *set) {
        return call("ArtSet.NewArtSet", [&] {
            const int id = host().handles().nextId++;
            // operator[] creates an empty member list for the new id. The id comes from the same
            // counter that strings use.
            host().handles().artSets[id];
            *set = handleOf<ArtSetHandle>(id);
        });
    },
    [](ArtSetHandle *set) {
        return call("ArtSet.DisposeArtSet", [&] {
            require(set != nullptr);
            // The lookup is there to reject an unknown set before erasing it; the caller's handle
            // is then set to null.
            artSetOf(*set);
            host().handles().artSets.erase(idOf(*set));
            *set = nullptr;
        });
    },
    [](ArtSetHandle set) {
        // Replaces the set's contents with a copy of the current selection; later selection
        // changes do not reach it.
        return call("ArtSet.SelectedArtSet", [&] { artSetOf(set) = document().selected(); });
    },
    [](ArtSetHandle set, int32_t *count) {
        return call("ArtSet.CountArtSet", [&] { *count = int32_t(artSetOf(set).size()); });
    },
    [](ArtSetHandle set, int32_t index, ArtHandle *art) {
        return call("ArtSet.IndexArtSet", [&] {
            const auto &arts = artSetOf(set);
            require(index >= 0 && size_t(index) < arts.size(), kErrorOutOfRange);
            *art = handleOf<ArtHandle>(arts[size_t(index)]);
        });
    },
};

const MatchingArtSuite matchingArtSuite = {
    [](ArtHandle ***matches, int32_t *count) {
        return call("MatchingArt.GetSelectedArt", [&] {
            require(matches != nullptr && count != nullptr);
            // This is a copy of the selection. An empty selection reports count 0 and a null
            // result, with nothing allocated.
            const std::vector<int> selected = document().selected();
            *count = int32_t(selected.size());
            *matches = nullptr;
            if (selected.empty())
                return;
            // The result is a handle: a cell that points at an array of art handles. Recording it
            // in the MdMemory map lets MdMemory.DisposeHandle free both parts.
            auto *block = static_cast<ArtHandle *>(std::malloc(selected.size() * sizeof(ArtHandle)));
            auto *cell = static_cast<ArtHandle **>(std::malloc(sizeof(ArtHandle *)));
            for (size_t i = 0; i < selected.size(); ++i)
                block[i] = handleOf<ArtHandle>(selected[i]);
            *cell = block;
            host().handles().memory[cell] = block;
            *matches = cell;
        });
    },
};

} // namespace

// floatReals picks the float instantiation of the art, path and path style tables; the group,
// raster, layer, art set and matching art tables serve both. Unknown ids give null.
const void *artSuiteTable(SuiteId id, bool floatReals)
{
    switch (id) {
    case SuiteId::Art:
        return floatReals ? static_cast<const void *>(&artSuite<float>) : &artSuite<double>;
    case SuiteId::Group:
        return &groupSuite;
    case SuiteId::Path:
        return floatReals ? static_cast<const void *>(&pathSuite<float>) : &pathSuite<double>;
    case SuiteId::PathStyle:
        return floatReals ? static_cast<const void *>(&pathStyleSuite<float>) : &pathStyleSuite<double>;
    case SuiteId::Raster:
        return &rasterSuite;
    case SuiteId::Layer:
        return &layerSuite;
    case SuiteId::ArtSet:
        return &artSetSuite;
    case SuiteId::MatchingArt:
        return &matchingArtSuite;
    default:
        return nullptr;
    }
}

} // namespace hostsim
