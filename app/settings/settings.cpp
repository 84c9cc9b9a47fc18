#include "settings/settings.h"

#include "settings/typedsettingsfile.h"

#include "vistrel/settingsfilestore.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString applicationNameWithoutBlanks()
{
    return QCoreApplication::applicationName().remove(QLatin1Char(' '));
}

// The store's one file in the user's configuration folder.
SettingsFileStore &storeOfTheApplication()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/'
                         + QCoreApplication::organizationName() + '/' + applicationNameWithoutBlanks() + '.'
                         + typedSettingsExtension();
    return SettingsFileStore::of(path, typedSettingsFormat());
}

} // namespace

Settings::Settings() : store(storeOfTheApplication()) { }

Settings::~Settings() = default;

void Settings::set(QString strName, QVariant val)
{
    if (val.userType() == QMetaType::Bool)
        store.setValue(strName, val.toBool() ? 1 : 0);
    else
        store.setValue(strName, val);
    emit changed(strName, val);
}

QVariant Settings::get(QString strName, QVariant def)
{
    return store.value(strName, def);
}

// QSettings removes a key together with the keys below it, so a value and a folder go alike.
void Settings::removeValue(QString strName)
{
    store.remove(strName);
}

void Settings::removeFolder(QString strName)
{
    store.remove(strName);
}
