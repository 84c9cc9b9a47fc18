#pragma once

#include "toolbox/qt/ui/providers/dataproviderbase.h"

#include <memory>
#include <optional>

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
// While a dotted key's path is broken, reads answer an invalid value: the first read that finds it
// broken throws "Given key path does not exists." (one event where QML reads), later ones are quiet
// until the path resolves again. Writes throw every time, as the edit is lost.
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
    bool keyIsPath() const;
    model::access_point accessPoint() const;
    // The access point for a read; none while the path stays broken after the read that found it so.
    std::optional<model::access_point> readablePoint() const;
    QVariant bound(bool upper) const;

    std::shared_ptr<model::PathListener> m_listener;
    mutable bool m_pathBroken = false;
};

} // namespace toolbox::qt::ui
