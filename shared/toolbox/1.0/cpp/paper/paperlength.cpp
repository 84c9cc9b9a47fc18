/*
 * Computes what a paper length shows in each unit and converts it to the other kind. valueIn
 * decides the shown value: a value known in the unit wins; otherwise universal_t converts from its
 * own unit and multi_t falls back to another stored unit. otherKind copies a length and then
 * stores values until both kinds show the same. lessThan orders lengths by what they show.
 * registerMetaTypes hands equality and this ordering to Qt for QVariants.
 */
#include "toolbox/paper/paperlength.h"

namespace toolbox::paper {

long double valueIn(const universal_t &length, int u)
{
    if (!isUnit(u))
        return universal_t::unknown();
    if (!universal_t::isUnknown(length.values[u]))
        return length.values[u];
    if (!isUnit(length.unit))
        return universal_t::unknown();
    return length.values[length.unit] * conversionFactor(length.unit, u);
}

long double valueIn(const multi_t &length, int u)
{
    if (!isUnit(u))
        return multi_t::unknown();
    if (!multi_t::isUnknown(length.values[u]))
        return length.values[u];
    // Fallbacks read the raw stored values, never a converted one, and never u itself. Example: mm
    // 10 and cm 2 asked in pt try in (unknown) then cm, giving 2 × 28.34646 = 56.69292 rather than
    // mm's 28.34646.
    for (units::length from : fallbackOrder(u)) {
        if (!multi_t::isUnknown(length.values[from]))
            return length.values[from] * conversionFactor(from, u);
    }
    return multi_t::unknown();
}

namespace {

template<typename To, typename From>
To otherKind(const From &length)
{
    To result;
    result.unit = length.unit;
    for (int u = 0; u < To::unitCount; ++u)
        result.values[u] = length.values[u];
    // A value filled in is known from then on and never filled again, so the passes end. Each pass
    // looks at every unit again, as a multi_t falls back to the values filled in.
    for (bool filled = true; filled;) {
        filled = false;
        for (int u = units::pt; u <= units::in; ++u) {
            const long double shown = valueIn(length, u);
            // While result shows nothing in u, valueIn gives a NaN, which never equals shown, so
            // the unit is filled. Example (toMulti): a universal_t in inches with mm 25 and in 1
            // shows cm 2.54, but the multi_t would fall back to mm and show 2.5, so 2.54 is
            // stored; pt already shows 72 through the inch fallback and stays unknown.
            if (!From::isUnknown(shown) && !(valueIn(result, u) == shown)) {
                result.values[u] = shown;
                filled = true;
            }
        }
    }
    return result;
}

template<typename Length>
void registerType(const char *name)
{
    qRegisterMetaType<Length>(name);
    QMetaType::registerComparators<Length>();
}

template<typename Length>
bool lessThan(const Length &a, const Length &b)
{
    const long double pointsA = valueIn(a, units::pt);
    const long double pointsB = valueIn(b, units::pt);
    if (!Length::isUnknown(pointsA) && !Length::isUnknown(pointsB))
        return pointsA < pointsB;
    // Reached when either side shows nothing in points. The first unit both show decides, even
    // when those values are equal: mm 4 against mm 3 returns false without looking at cm.
    for (int u = units::pt; u <= units::in; ++u) {
        const long double valueA = valueIn(a, u);
        const long double valueB = valueIn(b, u);
        if (!Length::isUnknown(valueA) && !Length::isUnknown(valueB))
            return valueA < valueB;
    }
    return false;
}

} // namespace

universal_t toUniversal(const multi_t &length)
{
    return otherKind<universal_t>(length);
}

multi_t toMulti(const universal_t &length)
{
    return otherKind<multi_t>(length);
}

void registerMetaTypes()
{
    // A function-local static is initialized once, even with concurrent first callers.
    static const bool registered = [] {
        registerType<universal_t>("toolbox::paper::universal_t");
        registerType<multi_t>("toolbox::paper::multi_t");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace toolbox::paper

namespace toolbox::physical {

// Declared in multi_unit's namespace, so the comparator code Qt instantiates finds it by
// argument-dependent lookup.
bool operator<(const paper::universal_t &a, const paper::universal_t &b)
{
    return paper::lessThan(a, b);
}

bool operator<(const paper::multi_t &a, const paper::multi_t &b)
{
    return paper::lessThan(a, b);
}

} // namespace toolbox::physical
