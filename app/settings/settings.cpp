#include "settings/settings.h"

#include "settings/typedsettingsfile.h"

#include "vistrel/usablesettingsfile.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString applicationNameWithoutBlanks()
{
    return QCoreApplication::applicationName().remove(QLatin1Char(' '));
}

// The store's one file in the user's configuration folder. Nothing there may hold up a start, so a
// file or a lock that is not a regular file leaves the defaults, and the store keeps its values in
// memory for the run.
QString usableStoreFile()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/'
                         + QCoreApplication::organizationName() + '/' + applicationNameWithoutBlanks() + '.'
                         + typedSettingsExtension();
    const UsableSettingsFile usable = usableSettingsFile(path);
    static bool told = false;
    if (!usable.refused.isEmpty() && !told) {
        logstream(Logger::instance(), LogLevel::Warning, LogSink::Both)
                << "Settings file '" << usable.refused
                << "' is not a regular file; the defaults stand and nothing is kept";
        told = true;
    }
    return usable.fileName;
}

} // namespace

Settings::Settings() : settings(usableStoreFile(), typedSettingsFormat()) { }

Settings::~Settings() = default;

void Settings::set(QString strName, QVariant val)
{
    if (val.userType() == QMetaType::Bool)
        settings.setValue(strName, val.toBool() ? 1 : 0);
    else
        settings.setValue(strName, val);
    emit changed(strName, val);
}

QVariant Settings::get(QString strName, QVariant def)
{
    return settings.value(strName, def);
}

void Settings::removeValue(QString strName)
{
    settings.remove(strName);
}

void Settings::removeFolder(QString strName)
{
    settings.beginGroup(strName);
    settings.remove(QString());
    settings.endGroup();
}
