#pragma once

#include "toolbox/qt/model/datastore.h"

namespace toolbox::qt::model {

// A typed view of one data property of a store, for the store's own accessors. Not owning; lives as a
// member of the store it reads.
template<typename T>
class DataProperty
{
public:
    DataProperty(DataStore *store, const QString &name) : m_store(store), m_name(name) { }

    T get() const { return qvariant_cast<T>(m_store->dataProperty(m_name)); }
    const QString &name() const { return m_name; }

private:
    DataStore *m_store;
    QString m_name;
};

} // namespace toolbox::qt::model
