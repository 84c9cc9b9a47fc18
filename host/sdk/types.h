#pragma once

#include <cstdint>

// Plain types of the host's plug-in interface. The host passes handles as opaque pointers that a
// plug-in never dereferences; it passes coordinates in its real number type, which differs between
// host generations, so the records that carry reals are templates over that type (generation.h
// names the one a plug-in build uses).

namespace hostsdk {

using ErrorCode = int32_t;
constexpr ErrorCode kNoError = 0;

// A four-character code as the host reads it: the first character in the highest byte.
constexpr ErrorCode fourCharCode(const char (&text)[5])
{
    return ErrorCode((uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16)
                     | (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3])));
}

struct ArtObject;
struct LayerObject;
struct ArtSetObject;
struct MeshVertexObject;
struct MenuItemObject;
struct MenuGroupObject;
struct PluginObject;
struct UnicodeStringObject;
using ArtHandle = ArtObject *;
using LayerHandle = LayerObject *;
using ArtSetHandle = ArtSetObject *;
using MeshVertexHandle = MeshVertexObject *;
using MenuItemHandle = MenuItemObject *;
using MenuGroupHandle = MenuGroupObject *;
using PluginRef = PluginObject *;
using UnicodeStringRef = UnicodeStringObject *;

template<typename R>
struct RealPointT
{
    R x;
    R y;
};

// A rectangle in the host's order: first x, first y, second x, second y. The host's y axis points
// up and it reports rectangles as (left, top, right, bottom), so the first y is normally the larger
// one; callers that need x0 <= x1 and y0 <= y1 normalise.
template<typename R>
struct RealRectT
{
    R x0;
    R y0;
    R x1;
    R y1;
};

// One anchor of a path with its incoming and outgoing direction handles.
template<typename R>
struct PathSegmentT
{
    RealPointT<R> point;
    RealPointT<R> in;
    RealPointT<R> out;
    bool corner;
};

template<typename R>
struct HostColourT
{
    int16_t kind; // kColourNone and friends (hostcodes.h)
    R components[4];
};

// How a path is painted. Fields a caller does not set stay zero.
template<typename R>
struct PathStyleT
{
    bool fillPaint;
    HostColourT<R> fillColour;
    bool strokePaint;
    HostColourT<R> strokeColour;
    R strokeWidth;
    R miterLimit;
    R outputResolution;
};

// What the host knows about the pixels of a raster art.
struct RasterRecord
{
    uint16_t flags;
    int32_t pixelWidth;
    int32_t pixelHeight;
    int16_t colourSpace;
    int16_t bitsPerPixel;
    int16_t originalColourSpace;
};

// Two host-defined values that steer how an envelope deforms its art.
struct EnvelopeOptions
{
    int32_t deformFlags;
    int32_t fidelity;
};

} // namespace hostsdk
