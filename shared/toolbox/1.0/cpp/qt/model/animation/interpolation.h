#pragma once

#include <functional>

namespace toolbox::qt::model::animation {

// The blend functions shared by the whole process, one pair per value type (int, float, double).
// They are plain assignable objects, so an application may replace them; `smooth` blends through
// whatever `linear` of its type holds when it is called. Not guarded: assign them before any
// concurrent use.
struct Interpolation
{
    template<typename T>
    using function = std::function<T(const T &a, const T &b, double t)>;

    // a + (b - a) × t, with no clamping; int results are truncated toward zero.
    template<typename T>
    static function<T> linear;
    // linear at sin(t × π / 2): leaves a and reaches b with zero speed at b, and agrees with linear
    // at t = 0 and t = 1.
    template<typename T>
    static function<T> smooth;
};

template<>
Interpolation::function<int> Interpolation::linear<int>;
template<>
Interpolation::function<float> Interpolation::linear<float>;
template<>
Interpolation::function<double> Interpolation::linear<double>;
template<>
Interpolation::function<int> Interpolation::smooth<int>;
template<>
Interpolation::function<float> Interpolation::smooth<float>;
template<>
Interpolation::function<double> Interpolation::smooth<double>;

} // namespace toolbox::qt::model::animation
