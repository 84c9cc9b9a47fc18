/*
 * Keeps the process-wide interpolators in a map from meta type id to a name-ordered map.
 * Registering files an interpolator under its type and name; lookup returns the exact name, or the
 * type's first name when the name is empty.
 */
#include "toolbox/qt/model/animation/interpolatorregistry.h"

#include "toolbox/error/exception.h"

namespace toolbox::qt::model::animation {

InterpolatorRegistry &interpolatorRegistry()
{
    static InterpolatorRegistry registry;
    return registry;
}

void registerInterpolator(const std::string &name, int typeId, std::shared_ptr<IKeyInterpolator> interpolator)
{
    // operator[] adds an empty name map for a new type; findInterpolator treats such an empty map
    // as no type.
    auto &named = interpolatorRegistry()[typeId];
    if (named.count(name) != 0) {
        throw error::exception("Name " + name
                               + " is already taken for the interpolation function, each interpolator must "
                                 "have unique name.");
    }
    named.emplace(name, std::move(interpolator));
}

std::shared_ptr<IKeyInterpolator> findInterpolator(int typeId, const std::string &name)
{
    const auto &registry = interpolatorRegistry();
    const auto type = registry.find(typeId);
    if (type == registry.end() || type->second.empty())
        return nullptr;
    // With "double.linear" and "double.smooth" registered, an empty name gives "double.linear",
    // the smaller in byte order.
    if (name.empty())
        return type->second.begin()->second;
    const auto found = type->second.find(name);
    return found == type->second.end() ? nullptr : found->second;
}

void registerSmoothInterpolators()
{
    registerKeyInterpolator<int>("int.smooth", Interpolation::smooth<int>);
    registerKeyInterpolator<float>("float.smooth", Interpolation::smooth<float>);
    // A second call throws at "int.smooth", since that name is then taken.
    registerKeyInterpolator<double>("double.smooth", Interpolation::smooth<double>);
}

} // namespace toolbox::qt::model::animation
