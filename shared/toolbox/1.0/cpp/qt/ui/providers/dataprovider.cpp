/*
 * Binds a provider to one value of a data store and keeps a UI binding quiet while a dotted key
 * path is broken. The constructor either detaches or creates a path listener whose callback emits
 * valueChanged(). Reads, writes and bounds all reach the value through an access point, built one
 * of two ways depending on whether the key contains a dot. Reads and bounds go through
 * readablePoint(), which shares the mutable m_pathBroken flag. That flag lets only the first read
 * after a break reach the access point.
 */
#include "toolbox/qt/ui/providers/dataprovider.h"

#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/model/accesspoint.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/keypath.h"
#include "toolbox/qt/model/listeners/modelpathlistener.h"

#include <utility>

namespace toolbox::qt::ui {

DataProvider::DataProvider(QObject *root, const QString &key, const QVariantMap &options)
    : DataProviderBase(root, key, options)
{
    // A null root is already detached, because the base stores a null QPointer; no listener is
    // made.
    if (!root)
        return;
    auto *store = qobject_cast<model::DataStore *>(root);
    if (!store || !store->document()) {
        // Clearing the object makes every later read, write and bound take the detached answers.
        detach();
        return;
    }
    // Both checks have passed, so the store and its document are non-null here. Anything the
    // listener throws leaves the constructor.
    m_listener = std::make_shared<model::PathListener>(store->document()->findStore(store), key);
    // Called right after the listener's changed(): the same as a connection, one signal fewer.
    m_listener->callback = [this] { emit valueChanged(); };
}

DataProvider::~DataProvider() = default;

QVariant DataProvider::readValue() const
{
    // Same answer as the base value() gives when detached, so direct C++ callers see 0 too.
    if (isDetached())
        return QVariant(0);
    const std::optional<model::access_point> point = readablePoint();
    // No point yields an invalid variant, which the base value() shows as it is, without unit
    // conversion.
    return point ? point->value() : QVariant();
}

void DataProvider::writeValue(const QVariant &value)
{
    if (isDetached())
        return;
    // Writes skip readablePoint(), so every write through a broken path reaches the access point
    // again.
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
    // Null when detached or when the root is not a data store, since the cast of a null object
    // gives null.
    return qobject_cast<model::DataStore *>(object());
}

// A dotted key is a key path from the root; any other key names a property of the root itself.
bool DataProvider::keyIsPath() const
{
    return key().contains(QLatin1Char('.'));
}

model::access_point DataProvider::accessPoint() const
{
    if (keyIsPath())
        return model::access_point(dataStore(), key());
    return model::access_point::at(dataStore(), key());
}

std::optional<model::access_point> DataProvider::readablePoint() const
{
    // An undotted key is always taken as reachable. Example: the path breaks, so reachable is
    // false and wasBroken is false; the flag becomes true and accessPoint() is still returned. On
    // the next read wasBroken is true, so nullopt is returned. Once the path exists again, the
    // flag goes back to false.
    const bool reachable = !keyIsPath() || model::keyPathExists(dataStore(), key());
    const bool wasBroken = std::exchange(m_pathBroken, !reachable);
    if (!reachable && wasBroken)
        return std::nullopt;
    return accessPoint();
}

QVariant DataProvider::bound(bool upper) const
{
    // Detached bounds are the range 0 to 1.
    if (isDetached())
        return QVariant(upper ? 1 : 0);
    QVariant shown;
    // Anything readablePoint() or the bound lookup throws stops here; shown then stays invalid.
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        if (const std::optional<model::access_point> point = readablePoint())
            shown = toUi(upper ? point->maxBound() : point->minBound());
    });
    return shown;
}

} // namespace toolbox::qt::ui
