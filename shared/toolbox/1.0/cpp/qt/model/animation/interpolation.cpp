#include "toolbox/qt/model/animation/interpolation.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace toolbox::qt::model::animation {

namespace {

constexpr double pi = 3.14159265358979323846;

template<typename T>
T smoothly(const T &a, const T &b, double t)
{
    return Interpolation::linear<T>(a, b, std::sin(t * pi / 2));
}

} // namespace

// The int difference is taken in double: exact for every pair of ints, and free of overflow. A
// result beyond the int range (a factor outside 0..1) saturates, as converting it would be undefined.
template<>
Interpolation::function<int> Interpolation::linear<int> = [](const int &a, const int &b, double t) {
    const double value = (double(b) - double(a)) * t + double(a);
    if (std::isnan(value))
        return a;
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
};
template<>
Interpolation::function<float> Interpolation::linear<float> = [](const float &a, const float &b, double t) {
    return static_cast<float>(double(b - a) * t + double(a));
};
template<>
Interpolation::function<double> Interpolation::linear<double> =
        [](const double &a, const double &b, double t) { return (b - a) * t + a; };

template<>
Interpolation::function<int> Interpolation::smooth<int> = smoothly<int>;
template<>
Interpolation::function<float> Interpolation::smooth<float> = smoothly<float>;
template<>
Interpolation::function<double> Interpolation::smooth<double> = smoothly<double>;

} // namespace toolbox::qt::model::animation
