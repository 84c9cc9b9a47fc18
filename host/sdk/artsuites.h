#pragma once

#include "host/sdk/types.h"

// The suites that read and change art objects, layers and the selection. Every operation returns an
// error code (kNoError on success) unless its comment says otherwise; "out" parameters are written
// only on success.

namespace hostsdk {

// "AI Art Suite"
template<typename R>
struct ArtSuiteT
{
    // A new art of the type, placed (kPlaceAbove...) relative to the reference art.
    ErrorCode (*NewArt)(int16_t type, int16_t placement, ArtHandle reference, ArtHandle *art);
    // Removes the art and everything inside it from the document.
    ErrorCode (*DisposeArt)(ArtHandle art);
    ErrorCode (*GetArtType)(ArtHandle art, int16_t *type);
    // The art's bounds in the host's rectangle order (see RealRectT).
    ErrorCode (*GetArtBounds)(ArtHandle art, RealRectT<R> *bounds);
    // The user attribute bits (kArtSelected...) of the art that lie in the mask.
    ErrorCode (*GetArtUserAttr)(ArtHandle art, int32_t mask, int32_t *attributes);
    // Sets the bits of the mask to those of the value.
    ErrorCode (*SetArtUserAttr)(ArtHandle art, int32_t mask, int32_t value);
    // First child of a group (null when it has none) and the next art after an art (null at the end).
    ErrorCode (*GetArtFirstChild)(ArtHandle art, ArtHandle *child);
    ErrorCode (*GetArtSibling)(ArtHandle art, ArtHandle *sibling);
    ErrorCode (*GetArtParent)(ArtHandle art, ArtHandle *parent);
    // Whether the art is the clipping object of its group.
    bool (*IsArtClipping)(ArtHandle art);
    ErrorCode (*SetArtName)(ArtHandle art, UnicodeStringRef name);
    ErrorCode (*GetArtName)(ArtHandle art, UnicodeStringRef name);
    // The group that holds a layer's art.
    ErrorCode (*GetLayerGroup)(LayerHandle layer, ArtHandle *group);
};

// "AI Group Suite"
struct GroupSuite
{
    // Whether the group clips its contents to its clipping objects.
    ErrorCode (*GetGroupClipped)(ArtHandle group, bool *clipped);
    ErrorCode (*SetGroupClipped)(ArtHandle group, bool clipped);
};

// "AI Path Suite"
template<typename R>
struct PathSuiteT
{
    ErrorCode (*GetPathSegmentCount)(ArtHandle path, int16_t *count);
    // Replaces or appends count segments from index on (index may equal the current count).
    ErrorCode (*SetPathSegments)(ArtHandle path, int16_t index, int16_t count,
                                 const PathSegmentT<R> *segments);
    ErrorCode (*GetPathSegments)(ArtHandle path, int16_t index, int16_t count, PathSegmentT<R> *segments);
    ErrorCode (*GetPathClosed)(ArtHandle path, bool *closed);
    ErrorCode (*SetPathClosed)(ArtHandle path, bool closed);
};

// "AI Path Style Suite"
template<typename R>
struct PathStyleSuiteT
{
    ErrorCode (*GetPathStyle)(ArtHandle path, PathStyleT<R> *style);
    ErrorCode (*SetPathStyle)(ArtHandle path, const PathStyleT<R> *style);
};

// "AI Raster Suite"
struct RasterSuite
{
    ErrorCode (*GetRasterInfo)(ArtHandle raster, RasterRecord *record);
};

// "AI Layer Suite"
struct LayerSuite
{
    ErrorCode (*CountLayers)(int32_t *count);
    ErrorCode (*GetNthLayer)(int32_t index, LayerHandle *layer);
    ErrorCode (*GetLayerVisible)(LayerHandle layer, bool *visible);
    ErrorCode (*GetLayerEditable)(LayerHandle layer, bool *editable);
    // Clears the selected attribute of every art in the layer.
    ErrorCode (*DeselectArtOnLayer)(LayerHandle layer);
};

// "AI Art Set Suite": an ordered set of art handles that the plug-in owns until it disposes of it.
struct ArtSetSuite
{
    ErrorCode (*NewArtSet)(ArtSetHandle *set);
    ErrorCode (*DisposeArtSet)(ArtSetHandle *set);
    // Replaces the set's contents with the selected art, in document order.
    ErrorCode (*SelectedArtSet)(ArtSetHandle set);
    ErrorCode (*CountArtSet)(ArtSetHandle set, int32_t *count);
    ErrorCode (*IndexArtSet)(ArtSetHandle set, int32_t index, ArtHandle *art);
};

// "AI Matching Art Suite"
struct MatchingArtSuite
{
    // Every selected art in document order (a group before its children), as a handle to an array
    // that the caller disposes of through the MdMemory suite. With nothing selected the handle is null
    // and the count 0.
    ErrorCode (*GetSelectedArt)(ArtHandle ***matches, int32_t *count);
};

} // namespace hostsdk
