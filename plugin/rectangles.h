#pragma once

#include "plugin/conegeometry.h"

namespace plugin {

// Rectangle arithmetic on normalised rectangles (x0 <= x1, y0 <= y1). The empty rectangle is the
// all-zero one; a rectangle whose two corners coincide holds nothing.

// A host rectangle, whose corners may come in either order, as a normalised rectangle.
Rectangle Normalised(const hostsdk::RealRect &rect);

bool IsDegenerate(const Rectangle &rect);

// The smallest rectangle holding both.
Rectangle Union(const Rectangle &a, const Rectangle &b);

// Whether the two overlap or touch.
bool Meet(const Rectangle &a, const Rectangle &b);

// The common part of two rectangles that meet, else the empty rectangle.
Rectangle Intersection(const Rectangle &a, const Rectangle &b);

// Whether every corner of inner lies within outer, borders included.
bool Contains(const Rectangle &outer, const Rectangle &inner);

} // namespace plugin
