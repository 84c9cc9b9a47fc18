#pragma once

#include "toolbox/paper/units.h"
#include "toolbox/physical/multi_unit.h"

#include <QMetaType>
#include <QVariant>

namespace toolbox::paper {

// A length kept in the unit it was given in; other units are computed from it on demand.
using universal_t = physical::multi_unit<long double, false>;
// A length with an independent value per unit; a missing unit falls back to another one, converted.
using multi_t = physical::multi_unit<long double, true>;

// The length in unit u, or unknown (also for any u that is not a real unit). A value known in u wins;
// otherwise universal_t converts from its own unit and multi_t from the first known unit of u's
// fallback order.
long double valueIn(const universal_t &length, int u);
long double valueIn(const multi_t &length, int u);

// The same length as the other kind: the unit and the known values are kept, and a value is added
// for each unit in which the other kind would otherwise show something else. So in every unit it
// shows what `length` shows, except that a multi_t never shows unknown beside a known value.
universal_t toUniversal(const multi_t &length);
multi_t toMulti(const universal_t &length);

// Registers both types under their full names, with value equality and ordering, so that lengths
// inside QVariants compare by value. Idempotent and thread-safe; every program that includes this
// header calls it as it starts, before main. QVariant's ordering calls a pair that is neither less nor equal
// "greater", so test "above a maximum" as `maximum < value`, never as `value > maximum`.
void registerMetaTypes();

// A length given as a number in unit u: nothing converted, the other units left unknown.
template<typename Length>
Length fromNumber(double number, int u)
{
    Length length;
    length.unit = u;
    if (isUnit(u))
        length.values[u] = number;
    return length;
}

// The length a QVariant holds; one of the other kind (or anything else) is read only through a
// converter registered with Qt, and is the default (unknown) length when none applies.
template<typename Length>
Length fromVariant(const QVariant &variant)
{
    registerMetaTypes();
    return qvariant_cast<Length>(variant);
}

} // namespace toolbox::paper

namespace toolbox::physical {
// Lengths order by their value in points; when either side has no value in points, by the first unit
// in which both have one; otherwise neither is less than the other.
bool operator<(const paper::universal_t &a, const paper::universal_t &b);
bool operator<(const paper::multi_t &a, const paper::multi_t &b);
} // namespace toolbox::physical

Q_DECLARE_METATYPE(toolbox::paper::universal_t)
Q_DECLARE_METATYPE(toolbox::paper::multi_t)

namespace toolbox::paper::detail {
// Registers the types while the program starts, so lengths inside QVariants compare by value
// whatever runs first (the data store compares QVariants on every assignment).
inline const bool metaTypesRegisteredAtStart = (registerMetaTypes(), true);
} // namespace toolbox::paper::detail
