#pragma once

#include "toolbox/qt/ui/providers/dataproviderbase.h"

namespace toolbox::qt::ui {

// A provider of one Qt property of any QObject; the property's NOTIFY signal becomes valueChanged().
// Precision, step and scale keep their defaults. Same threads as DataProviderBase.
class DataProviderQObj : public DataProviderBase
{
    Q_OBJECT

public:
    // Throws toolbox::error::exception "Wrong property name" for a property the object lacks and
    // "Wrong method name" for one without a NOTIFY signal. A null object gives a detached provider.
    DataProviderQObj(QObject *object, const QString &propertyName);

    QVariant readValue() const override;
    void writeValue(const QVariant &value) override;
};

} // namespace toolbox::qt::ui
