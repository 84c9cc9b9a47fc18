#pragma once

#include <algorithm>

namespace hostsim {

// Points and boxes of the simulated document, in points, y up. A Box is always normalised
// (x0 <= x1, y0 <= y1); the suites hand it to plug-ins in the host's order (left, top, right, bottom).
struct Point
{
    double x = 0;
    double y = 0;
    bool operator==(const Point &o) const { return x == o.x && y == o.y; }
};

inline Point operator+(Point a, Point b)
{
    return { a.x + b.x, a.y + b.y };
}
inline Point operator-(Point a, Point b)
{
    return { a.x - b.x, a.y - b.y };
}
inline Point lerp(Point a, Point b, double t)
{
    return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
}

struct Box
{
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    bool operator==(const Box &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }

    static Box normalised(double ax, double ay, double bx, double by)
    {
        return { std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by) };
    }
    Box united(const Box &o) const
    {
        return { std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1) };
    }
    Box intersected(const Box &o) const
    {
        Box r { std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1) };
        return r.x0 <= r.x1 && r.y0 <= r.y1 ? r : Box();
    }
    Box including(Point p) const { return united({ p.x, p.y, p.x, p.y }); }
};

} // namespace hostsim
