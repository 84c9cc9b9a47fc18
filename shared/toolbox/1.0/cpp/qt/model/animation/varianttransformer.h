#pragma once

#include <QVariant>

namespace toolbox::qt::model::animation {

// Moves values of T in and out of QVariants for a key interpolator.
template<typename T>
struct VariantTransformer
{
    // The stored T, or the variant converted by Qt (a text holding a number reads as that number);
    // 0 when it does not convert.
    static T toValue(const QVariant &variant)
    {
        const int type = qMetaTypeId<T>();
        if (variant.userType() == type)
            return variant.value<T>();
        QVariant converted(variant);
        if (converted.convert(type))
            return converted.value<T>();
        return T(0);
    }

    static QVariant toVariant(const T &value) { return QVariant::fromValue(value); }
};

} // namespace toolbox::qt::model::animation
