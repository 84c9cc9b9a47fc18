#include "settings/settings.h"

#include "settings/typedsettingsfile.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

QString applicationNameWithoutBlanks()
{
    return QCoreApplication::applicationName().remove(QLatin1Char(' '));
}

// The store's one file in the user's configuration folder. Reading it must not wait: a FIFO there
// would hold the start in open() until a writer came. So anything but a regular file is not read:
// the defaults stand, and the store keeps its values in memory for the run. Qt can neither open nor
// replace a folder; below anything else no file can be made at all.
QString usableStoreFile()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/'
                         + QCoreApplication::organizationName() + '/' + applicationNameWithoutBlanks() + '.'
                         + typedSettingsExtension();
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return path;
    static bool told = false;
    if (!told)
        logstream(Logger::instance(), LogLevel::Warning, LogSink::Both)
                << "Settings file '" << path
                << "' is not a regular file; the defaults stand and nothing is kept";
    told = true;
    return S_ISDIR(info.st_mode) ? path : path + "/unusable";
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
