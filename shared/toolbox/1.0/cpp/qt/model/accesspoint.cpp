/*
 * Locates one value in a tree of stores as a store plus a key, and reads or writes it through that
 * store; the key's form chooses how: empty for the store itself, a plain name, or an indexed key.
 */
#include "toolbox/qt/model/accesspoint.h"

#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/keypath.h"

#include <stdexcept>

namespace toolbox::qt::model {

access_point::access_point(DataStore *root, const QString &keyPath)
{
    // The last link of the resolved path holds the store and key that the point names.
    const KeyPathLink last = keyPathLinks(root, keyPath).back();
    store = last.first;
    key = last.second;
}

access_point access_point::at(DataStore *store, const QString &key)
{
    access_point point;
    point.store = store;
    point.key = key;
    return point;
}

bool access_point::namesProperty() const
{
    // A key counts as indexed only when it has both brackets: "items[2]" is indexed, while "*" and
    // "items[" are names.
    return !key.isEmpty() && !(key.contains('[') && key.contains(']'));
}

QVariant access_point::value() const
{
    if (key.isEmpty())
        return QVariant::fromValue(store);
    if (namesProperty())
        return store->dataProperty(key);
    const auto [name, index] = splitIndexedKey(key);
    const QVariantList list = store->dataProperty(name).toList();
    // For "items[2]" over a two-element list the index is past the end, so the value is invalid.
    return index >= 0 && index < list.size() ? list.at(index) : QVariant();
}

QVariant access_point::minBound() const
{
    return namesProperty() ? store->dataPropertyInfo(key).minimum : QVariant();
}

QVariant access_point::maxBound() const
{
    return namesProperty() ? store->dataPropertyInfo(key).maximum : QVariant();
}

int access_point::type() const
{
    return namesProperty() ? store->dataPropertyInfo(key).propertyType
                           : qMetaTypeId<std::shared_ptr<DataStore>>();
}

void access_point::setValue(const QVariant &value) const
{
    if (key.isEmpty())
        throw std::runtime_error("access_point can not set value without key.");
    store->setDataProperty(key, value);
}

} // namespace toolbox::qt::model
