/*
 * Implements the rectangle helpers with per-coordinate min and max on normalised corners.
 */
#include "plugin/rectangles.h"

#include <algorithm>

namespace plugin {

Rectangle Normalised(const hostsdk::RealRect &rect)
{
    return { std::min(rect.x0, rect.x1), std::min(rect.y0, rect.y1), std::max(rect.x0, rect.x1),
             std::max(rect.y0, rect.y1) };
}

bool IsDegenerate(const Rectangle &rect)
{
    // Only a single point counts, so a zero-width but tall rectangle is not degenerate.
    return rect.x0 == rect.x1 && rect.y0 == rect.y1;
}

Rectangle Union(const Rectangle &a, const Rectangle &b)
{
    return { std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1) };
}

bool Meet(const Rectangle &a, const Rectangle &b)
{
    // Comparisons include equality, so rectangles sharing only an edge or a corner meet.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

Rectangle Intersection(const Rectangle &a, const Rectangle &b)
{
    // Disjoint rectangles such as (0,0,1,1) and (2,2,3,3) give the all-zero rectangle instead of
    // inverted corners.
    if (!Meet(a, b))
        return Rectangle();
    return { std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1) };
}

bool Contains(const Rectangle &outer, const Rectangle &inner)
{
    return outer.x0 <= inner.x0 && inner.x1 <= outer.x1 && outer.y0 <= inner.y0 && inner.y1 <= outer.y1;
}

} // namespace plugin
