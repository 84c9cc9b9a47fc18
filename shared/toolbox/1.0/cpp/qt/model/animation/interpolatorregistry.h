#pragma once

#include "toolbox/qt/model/animation/keyinterpolator.h"

#include <map>
#include <memory>
#include <string>

// The process-wide interpolators, found by the Qt meta type id of their values and by name. The
// registry is made empty on first use and only grows. It has no lock: register and look up before
// any concurrent use, or under a lock of the caller's own.
namespace toolbox::qt::model::animation {

// Meta type id → name (byte-wise order) → interpolator.
using InterpolatorRegistry = std::map<int, std::map<std::string, std::shared_ptr<IKeyInterpolator>>>;

InterpolatorRegistry &interpolatorRegistry();

// Throws toolbox::error::exception when the type already has an interpolator of that name; the
// registered one stays.
void registerInterpolator(const std::string &name, int typeId,
                          std::shared_ptr<IKeyInterpolator> interpolator);

// The interpolator of exactly that name; with an empty name the type's default (the first name in
// order). Null when there is none.
std::shared_ptr<IKeyInterpolator> findInterpolator(int typeId, const std::string &name);

template<typename T>
void registerKeyInterpolator(const std::string &name, const Interpolation::function<T> &function)
{
    registerInterpolator(name, qMetaTypeId<T>(), std::make_shared<KeyInterpolator<T>>(name, function));
}

// Registers "int.smooth", "float.smooth" and "double.smooth" with copies of the current smooth
// functions. Nothing calls it for the application: until it registers something, the registry is empty.
void registerSmoothInterpolators();

} // namespace toolbox::qt::model::animation
