#include "toolbox/paper/units.h"

#include <limits>

namespace toolbox::paper {

// The factors depend on x87 extended precision to the last bit (25.4 mm must come out as
// 72.0000084 pt); another long double format would shift every figure users see.
static_assert(std::numeric_limits<long double>::digits == 64,
              "paper lengths need the 80-bit extended-precision long double");

namespace {

const char *const unitNames[4] = { "pt", "mm", "cm", "in" };

// The decimal constants are the doubles nearest to them, widened; their reciprocals are taken in
// extended precision. The millimetre-to-point factor is 2.834646, not 72 / 25.4, so the table is
// knowingly not consistent across units.
constexpr long double mmToPt = static_cast<long double>(2.834646);
constexpr long double cmToPt = static_cast<long double>(28.34646);
constexpr long double inToMm = static_cast<long double>(25.4);
constexpr long double inToCm = static_cast<long double>(2.54);

constexpr long double factors[4][4] = {
    /* pt */ { 1.0L, 1.0L / mmToPt, 1.0L / cmToPt, 1.0L / 72.0L },
    /* mm */ { mmToPt, 1.0L, 0.1L, 1.0L / inToMm },
    /* cm */ { cmToPt, 10.0L, 1.0L, 1.0L / inToCm },
    /* in */ { 72.0L, inToMm, inToCm, 1.0L },
};

const std::array<units::length, 3> fallbacks[4] = {
    /* pt */ { units::in, units::cm, units::mm },
    /* mm */ { units::cm, units::pt, units::in },
    /* cm */ { units::mm, units::pt, units::in },
    /* in */ { units::pt, units::cm, units::mm },
};

} // namespace

bool isUnit(int u)
{
    return u >= units::pt && u <= units::in;
}

std::string unitName(int u)
{
    return isUnit(u) ? unitNames[u] : std::string();
}

long double conversionFactor(int from, int to)
{
    return factors[from][to];
}

const std::array<units::length, 3> &fallbackOrder(int u)
{
    return fallbacks[u];
}

} // namespace toolbox::paper
