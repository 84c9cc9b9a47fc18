#pragma once

#include <cmath>

namespace toolbox::physical {

// A quantity known in up to four units at once. `unit` records the unit it was given in (5 when none
// was); each entry of `values` is the quantity in one unit, or unknown (a NaN). `Multi` tells how a
// missing unit is filled in (see the paper-length operations): from `unit` alone when false, from any
// other known unit when true. A plain value type: copied freely, no invariants.
template<typename Value, bool Multi>
struct multi_unit
{
    static constexpr int unitCount = 4;
    static constexpr int noUnit = 5;

    // The quiet NaN that the C library gives for nan("1"), widened to Value.
    static Value unknown() { return static_cast<Value>(std::nan("1")); }
    // A NaN compares unequal to itself; no bit pattern is inspected.
    static bool isUnknown(Value v) { return v != v; }

    int unit = noUnit;
    Value values[unitCount] = { unknown(), unknown(), unknown(), unknown() };

    // Whether at least one unit holds a value.
    bool hasKnownValue() const
    {
        for (Value v : values) {
            if (!isUnknown(v))
                return true;
        }
        return false;
    }

    // Field by field: the same unit, and in every unit either the same value or unknown on both sides.
    friend bool operator==(const multi_unit &a, const multi_unit &b)
    {
        if (a.unit != b.unit)
            return false;
        for (int i = 0; i < unitCount; ++i) {
            const bool bothUnknown = isUnknown(a.values[i]) && isUnknown(b.values[i]);
            if (!bothUnknown && a.values[i] != b.values[i])
                return false;
        }
        return true;
    }
    friend bool operator!=(const multi_unit &a, const multi_unit &b) { return !(a == b); }
};

} // namespace toolbox::physical
