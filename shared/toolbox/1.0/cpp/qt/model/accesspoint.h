#pragma once

#include <QString>
#include <QVariant>

namespace toolbox::qt::model {

class DataStore;

// One value inside a tree of stores: a store and a key, the key being empty (the store itself), a
// property name, "*" or an indexed key ("items[2]"). It watches nothing; build it when needed and
// drop it. Threads: that of the store.
struct access_point
{
    // Resolves the key path from root; throws what keyPathLinks throws.
    access_point(DataStore *root, const QString &keyPath);
    // Built directly from a store and a key, without resolution.
    static access_point at(DataStore *store, const QString &key);

    // The store for an empty key; the list element for an indexed key (invalid outside the list);
    // otherwise the property's value.
    QVariant value() const;
    // The property's registered bounds; invalid for an empty or indexed key.
    QVariant minBound() const;
    QVariant maxBound() const;
    // The property's Qt meta type id; the sub-model pointer type for an empty or indexed key.
    int type() const;
    // Assigns through the store; throws std::runtime_error for an empty key.
    void setValue(const QVariant &value) const;

    DataStore *store = nullptr;
    QString key;

private:
    access_point() = default;
    bool namesProperty() const;
};

} // namespace toolbox::qt::model
