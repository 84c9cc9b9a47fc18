#pragma once

#include <QVariant>

namespace toolbox::qt::ui {

// Turns a provider's stored value into the value the user interface shows, and an edited value back.
// This one passes values unchanged. Held by providers through std::shared_ptr; any thread.
class DataTransformer
{
public:
    virtual ~DataTransformer() = default;
    virtual QVariant toUi(const QVariant &value) const { return value; }
    virtual QVariant fromUi(const QVariant &value) const { return value; }
};

} // namespace toolbox::qt::ui
