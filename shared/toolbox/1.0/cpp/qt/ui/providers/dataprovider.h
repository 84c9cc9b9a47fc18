#pragma once

#include "qt/ui/providers/dataproviderbase.h"

#include <memory>

namespace toolbox::qt::model {
class DataStore;
class PathListener;
struct access_point;
} // namespace toolbox::qt::model

namespace toolbox::qt::ui {

// A provider of one value of a data store: a property of the root store, or, for a dotted key, the
// value at the end of that key path from the root. A key-path listener turns changes along the key
// into valueChanged(); it hears them only when the root's document knows the root.
//
// A root that is no data store, or a store without a document, gives a detached provider. The
// constructor throws what the listener's first resolution throws ("Property not found: " + key for a
// name the store does not hold). Same threads as DataProviderBase.
class DataProvider : public DataProviderBase
{
    Q_OBJECT
    // The value's registered lower bound, in the units shown; 0 when detached.
    Q_PROPERTY(QVariant minBound READ minBound NOTIFY minBoundChanged)
    // The value's registered upper bound, in the units shown; 1 when detached.
    Q_PROPERTY(QVariant maxBound READ maxBound NOTIFY maxBoundChanged)

public:
    DataProvider(QObject *root, const QString &key, const QVariantMap &options);
    ~DataProvider() override;

    QVariant readValue() const override;
    void writeValue(const QVariant &value) override;
    QVariant minBound() const;
    QVariant maxBound() const;
    toolbox::qt::model::DataStore *dataStore() const;

signals:
    void minBoundChanged();
    void maxBoundChanged();

private:
    model::access_point accessPoint() const;
    QVariant bound(bool upper) const;

    std::shared_ptr<model::PathListener> m_listener;
};

} // namespace toolbox::qt::ui
