#include "qt/ui/providers/dataprovider.h"

#include "qt/boundary/boundary.h"
#include "qt/model/accesspoint.h"
#include "qt/model/datastore.h"
#include "qt/model/document.h"
#include "qt/model/listeners/modelpathlistener.h"

namespace toolbox::qt::ui {

DataProvider::DataProvider(QObject *root, const QString &key, const QVariantMap &options)
    : DataProviderBase(root, key, options)
{
    if (!root)
        return;
    auto *store = qobject_cast<model::DataStore *>(root);
    if (!store || !store->document()) {
        detach();
        return;
    }
    m_listener = std::make_shared<model::PathListener>(store->document()->findStore(store), key);
    // Called right after the listener's changed(): the same as a connection, one signal fewer.
    m_listener->callback = [this] { emit valueChanged(); };
}

DataProvider::~DataProvider() = default;

QVariant DataProvider::readValue() const
{
    if (isDetached())
        return QVariant(0);
    return accessPoint().value();
}

void DataProvider::writeValue(const QVariant &value)
{
    if (isDetached())
        return;
    accessPoint().setValue(value);
}

QVariant DataProvider::minBound() const
{
    return bound(false);
}

QVariant DataProvider::maxBound() const
{
    return bound(true);
}

model::DataStore *DataProvider::dataStore() const
{
    return qobject_cast<model::DataStore *>(object());
}

// A dotted key is a key path from the root; any other key names a property of the root itself.
model::access_point DataProvider::accessPoint() const
{
    if (key().contains(QLatin1Char('.')))
        return model::access_point(dataStore(), key());
    return model::access_point::at(dataStore(), key());
}

QVariant DataProvider::bound(bool upper) const
{
    if (isDetached())
        return QVariant(upper ? 1 : 0);
    QVariant shown;
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        const model::access_point point = accessPoint();
        shown = toUi(upper ? point.maxBound() : point.minBound());
    });
    return shown;
}

} // namespace toolbox::qt::ui
