#pragma once

#include "toolbox/qt/model/animation/ikeyinterpolator.h"
#include "toolbox/qt/model/animation/interpolation.h"
#include "toolbox/qt/model/animation/varianttransformer.h"

#include <functional>

namespace toolbox::qt::model::animation {

// An interpolator for values of T built from a blend function; the transformer carries the values
// in and out of QVariants. An empty function throws std::bad_function_call when called.
template<typename T, typename Transformer = VariantTransformer<T>>
class KeyInterpolator : public IKeyInterpolator
{
public:
    KeyInterpolator(std::string name, Interpolation::function<T> function)
        : m_name(std::move(name)), m_function(std::move(function))
    { }

    const std::string &name() const override { return m_name; }

    QVariant interpolate(const QVariant &a, const QVariant &b, double t) const override
    {
        const T x = Transformer::toValue(a);
        const T y = Transformer::toValue(b);
        return Transformer::toVariant(m_function(x, y, t));
    }

    int typeId() const override { return qMetaTypeId<T>(); }

private:
    std::string m_name;
    Interpolation::function<T> m_function;
};

} // namespace toolbox::qt::model::animation
