#pragma once

#include <QVariant>

#include <string>

namespace toolbox::qt::model::animation {

// A named blender of two values of one type, found in the interpolator registry by type and name.
// Shared through std::shared_ptr.
class IKeyInterpolator
{
public:
    virtual ~IKeyInterpolator() = default;
    virtual const std::string &name() const = 0;
    // The value a fraction t of the way from a to b; t is neither clamped nor checked.
    virtual QVariant interpolate(const QVariant &a, const QVariant &b, double t) const = 0;
    // The Qt meta type id of the values it blends.
    virtual int typeId() const = 0;
};

} // namespace toolbox::qt::model::animation
