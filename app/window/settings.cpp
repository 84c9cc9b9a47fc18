/*
 * Stores the application's settings through QSettings in a private file format that writes the
 * whole key-value map as one Qt data stream, so values keep their types. The format is registered
 * on first use. The store is named by the organisation and by the application name with its blanks
 * removed. set() writes booleans as 1 or 0 and announces every write with the value it was given.
 */
#include "window/settings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace {

// The file layout of the typed store: a Qt data stream of the whole key-value map.
bool readTypedSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    QDataStream stream(&device);
    // The stream version is pinned so the file's bytes do not depend on the Qt version that writes
    // them.
    stream.setVersion(QDataStream::Qt_5_15);
    QSettings::SettingsMap read;
    stream >> read;
    // On a damaged file the caller's map is left as it was and QSettings is told the read failed.
    if (stream.status() != QDataStream::Ok)
        return false;
    map = read;
    return true;
}

bool writeTypedSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << map;
    return stream.status() == QDataStream::Ok;
}

QSettings::Format typedSettingsFormat()
{
    // The function-local static registers the format only once, however many stores are made.
    static const QSettings::Format format
            = QSettings::registerFormat(QStringLiteral("vsettings"), readTypedSettings, writeTypedSettings);
    return format;
}

QString applicationNameWithoutBlanks()
{
    return QCoreApplication::applicationName().remove(QLatin1Char(' '));
}

} // namespace

Settings::Settings()
    : settings(typedSettingsFormat(), QSettings::UserScope, QCoreApplication::organizationName(),
               applicationNameWithoutBlanks())
{ }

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
    // Removing the empty key inside the group removes every key under it.
    settings.remove(QString());
    settings.endGroup();
}
