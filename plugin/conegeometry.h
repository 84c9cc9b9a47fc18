#pragma once

#include "host/sdk/generation.h"

namespace plugin {

using Real = hostsdk::Real;

// A point in the host's artwork coordinates, in points (1/72 inch).
struct Point
{
    Real x = 0;
    Real y = 0;
};

// A rectangle in the host's order: first corner (x0, y0), second corner (x1, y1), normalised so that
// x0 <= x1 and y0 <= y1.
struct Rectangle
{
    Real x0 = 0;
    Real y0 = 0;
    Real x1 = 0;
    Real y1 = 0;
};

// The cone as the application asks for it. alignment carries a tzpipe::eAlignment value
// (0 top, 1 middle, 2 bottom); any other value is possible and refused by ValidateCone.
struct ConeParameters
{
    Real diameterTop = 0;
    Real diameterBottom = 0;
    int alignment = 0;
};

// What the plug-in tells the application about a cone. The caller starts from false, false, 0:
// ValidateCone only ever sets overlaps to true and leaves circumference alone for a bad alignment.
struct ConeVerdict
{
    bool flat = false;
    bool overlaps = false;
    Real circumference = 0;
};

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// Radii that differ by less than this make a cylinder: the label stays flat.
constexpr double kFlatRadiusDifference = 0.01;

// Fills the verdict for a label of width w and height h (points) wrapped on the cone, or throws
// Exception with Exception::kParametersCode when the cone cannot carry the label.
void ValidateCone(Real w, Real h, const ConeParameters &cone, ConeVerdict &verdict);

// The slant distance from the apex to the edge whose length keeps the label's width: |lTop|,
// the mean of the two, or |lBottom| by alignment; 0 for an alignment outside the three.
double ReferenceSlant(int alignment, double lTop, double lBottom);

// Below -1 gives -1, above 1 gives 1; anything else, NaN included, passes unchanged.
double ClampToUnit(double value);

// from + (to - from) * t, with the difference, the start and the product in 32-bit float: the mesh
// is laid out in that precision in every build, whatever the host's real type.
double Interpolate32(double from, double to, float t);

} // namespace plugin
