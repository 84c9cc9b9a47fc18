/*
 * Checks whether a cone can carry a label of a given size and fills the verdict, and holds the
 * geometry helpers that the mesh modifiers share. ValidateCone takes the sine of the cone's side
 * from the radius difference over the label height and derives each edge's slant distance from the
 * apex as radius over sine. ReferenceSlant picks the edge that keeps the label's width, from which
 * the sector angle follows.
 */
#include "plugin/conegeometry.h"

#include "plugin/exception.h"

#include <cmath>

namespace plugin {

void ValidateCone(Real w, Real h, const ConeParameters &cone, ConeVerdict &verdict)
{
    // Radii, their difference and its ratio to the height stay in the host's real type.
    const Real radiusTop = cone.diameterTop * Real(0.5);
    const Real radiusBottom = cone.diameterBottom * Real(0.5);
    const Real delta = std::abs(radiusTop - radiusBottom);

    if (delta < kFlatRadiusDifference) {
        const double circumference = kPi * cone.diameterTop;
        verdict.flat = true;
        // A cylinder overlaps once the label is wider than the top circumference; the bottom
        // diameter differs from the top by under 0.02 here.
        if (w > circumference)
            verdict.overlaps = true;
        verdict.circumference = Real(circumference);
        return;
    }

    verdict.flat = false;
    if (delta > h)
        throw Exception(Exception::kParametersCode,
                        "The difference between two cone radiuses is bigger than the label height. "
                        "You can't make such label.");

    // Here delta is positive and at most h. For example, diameters 100 and 80 with h 50 give delta
    // 10, sine 0.2 and slants 250 and 200.
    const double sine = ClampToUnit(delta / h);
    const double slantTop = radiusTop / sine;
    const double slantBottom = radiusBottom / sine;

    switch (cone.alignment) {
    case 0:
        verdict.circumference = Real(kPi * cone.diameterTop);
        break;
    case 1:
        verdict.circumference = Real(kPi * (double(cone.diameterTop) + cone.diameterBottom) * 0.5);
        break;
    case 2:
        verdict.circumference = Real(kPi * cone.diameterBottom);
        break;
    default:
        break;
    }

    // This is the sector angle the width spans at the reference slant: alignment 0 with w 300
    // gives 300 / 250 = 1.2 radians. An alignment outside the three gives a reference slant of 0,
    // so a positive width gets an infinite angle and is refused below.
    const double theta = w / ReferenceSlant(cone.alignment, slantTop, slantBottom);
    if (theta > kTwoPi)
        throw Exception(Exception::kParametersCode,
                        "The resulting label intersects itself, it cannot be printed.");

    // An edge's arc, slant times theta, must fit in its circumference: 250 * 1.2 = 300 is within
    // pi * 100, and 200 * 1.2 = 240 is within pi * 80.
    if (slantTop * theta > kPi * cone.diameterTop || slantBottom * theta > kPi * cone.diameterBottom)
        verdict.overlaps = true;
}

double ReferenceSlant(int alignment, double lTop, double lBottom)
{
    switch (alignment) {
    case 0:
        return std::abs(lTop);
    case 1:
        return std::abs(lTop + lBottom) * 0.5;
    case 2:
        return std::abs(lBottom);
    default:
        return 0;
    }
}

double ClampToUnit(double value)
{
    if (value < -1)
        return -1;
    if (value > 1)
        return 1;
    return value;
}

double Interpolate32(double from, double to, float t)
{
    // Each operation rounds to float, and only the result widens back to double.
    return float(to - from) * t + float(from);
}

} // namespace plugin
