#pragma once

#include <QObject>

#include <array>
#include <string>

namespace toolbox::paper {

namespace units {
Q_NAMESPACE
// The units a paper length can be known in. The four real units index the tables below; `none`
// marks a length whose unit was never set (there is no unit 4). A Qt meta type named
// "toolbox::paper::units::length", so QML passes and reads it as a number.
enum length : int { pt = 0, mm = 1, cm = 2, in = 3, none = 5 };
Q_ENUM_NS(length)
} // namespace units

// Whether u is one of the four real units (pt, mm, cm, in).
bool isUnit(int u);

// "pt", "mm", "cm" or "in"; empty for anything else.
std::string unitName(int u);

// The value in unit `to` is the value in unit `from` times this factor. Both must be real units and
// differ: a value asked for in its own unit is taken unchanged.
long double conversionFactor(int from, int to);

// The other three units, in the order a length known per unit falls back to when asked for u.
const std::array<units::length, 3> &fallbackOrder(int u);

} // namespace toolbox::paper
