#include "vistrel/settingsfilestore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <map>
#include <memory>

#include <sys/stat.h>

namespace {

enum class Links { Followed, Seen };

// Nothing there (or nothing that can be reached), or a regular file.
bool isNothingOrRegularFile(const QString &path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    const int found
            = links == Links::Followed ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    return found != 0 || S_ISREG(info.st_mode);
}

QString lockNameOf(const QString &fileName)
{
    return fileName + QStringLiteral(".lock");
}

void applyTo(QSettings &settings, const QString &key, const QVariant &value, bool removes)
{
    if (removes)
        settings.remove(key);
    else
        settings.setValue(key, value);
}

void applyTo(QVariantMap &values, const QString &key, const QVariant &value, bool removes)
{
    if (!removes) {
        values.insert(key, value);
    } else if (key.isEmpty()) {
        values.clear();
    } else {
        values.remove(key);
        const QString below = key + QLatin1Char('/');
        for (auto entry = values.lowerBound(below); entry != values.end() && entry.key().startsWith(below);)
            entry = values.erase(entry);
    }
}

// Every value the settings give, this object's unwritten changes among them.
QVariantMap everyValue(const QSettings &settings)
{
    QVariantMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QString unreadable(const QString &fileName)
{
    return QStringLiteral(
                   "Settings file '%1' cannot be read; the defaults stand for this run and the file is "
                   "left as it is")
            .arg(fileName);
}

QString whyNotLocked(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral(
                "another process holds it, or one that ended left it where it cannot be removed");
    case QLockFile::PermissionError:
        return QStringLiteral("no lock can be made in its folder");
    default:
        return QStringLiteral("the lock cannot be made");
    }
}

} // namespace

SettingsFileStore &SettingsFileStore::of(const QString &fileName, QSettings::Format format)
{
    // As long as the process: what a store keeps in memory is kept for the run.
    static std::map<QString, std::unique_ptr<SettingsFileStore>> stores;
    std::unique_ptr<SettingsFileStore> &store = stores[fileName];
    if (!store)
        store.reset(new SettingsFileStore(fileName, format));
    return *store;
}

SettingsFileStore::SettingsFileStore(const QString &fileName, QSettings::Format format)
    : fileName_(fileName), format_(format)
{ }

QVariant SettingsFileStore::value(const QString &key, const QVariant &defaultValue)
{
    if (!inMemory_ && fileIsRegular()) {
        const QSettings settings(fileName_, format_);
        if (settings.status() != QSettings::AccessError)
            return settings.value(key, defaultValue);
        keepInMemory({}, unreadable(fileName_));
    }
    return memory_.value(key, defaultValue);
}

void SettingsFileStore::setValue(const QString &key, const QVariant &value)
{
    apply({ key, value, false });
}

void SettingsFileStore::remove(const QString &key)
{
    apply({ key, QVariant(), true });
}

void SettingsFileStore::apply(const Change &change)
{
    if (!inMemory_ && fileIsRegular())
        write(change);
    // Also where the write has just given up: its values may or may not hold the change already.
    if (inMemory_)
        applyTo(memory_, change.key, change.value, change.removes);
}

// A QSettings with a change it could not write would try again, taking the lock without limit,
// when it is destroyed or its update event comes, and so would any later QSettings of the file in
// this process, which shares the unwritten change. So the lock is tried before the change is made,
// the change is written at once, and once a write has failed no QSettings of the file is made again.
void SettingsFileStore::write(const Change &change)
{
    QSettings settings(fileName_, format_);
    if (settings.status() == QSettings::AccessError) {
        keepInMemory({}, unreadable(fileName_));
        return;
    }
    // QSettings makes the file's folder before it locks; the lock is tried in it.
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    QLockFile lock(lockNameOf(fileName_));
    if (!lock.tryLock(settingsLockWaitMs)) {
        keepInMemory(everyValue(settings),
                     QStringLiteral("Settings file '%1': its lock could not be taken within %2 seconds (%3); "
                                    "this run's changes to it are not saved")
                             .arg(fileName_)
                             .arg(settingsLockWaitMs / 1000)
                             .arg(whyNotLocked(lock.error())));
        return;
    }
    lock.unlock();
    applyTo(settings, change.key, change.value, change.removes);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        keepInMemory(
                everyValue(settings),
                QStringLiteral("Settings file '%1' could not be written; this run's changes to it are not "
                               "saved")
                        .arg(fileName_));
}

bool SettingsFileStore::fileIsRegular()
{
    QString irregular;
    if (!isNothingOrRegularFile(fileName_, Links::Followed))
        irregular = fileName_;
    else if (!isNothingOrRegularFile(lockNameOf(fileName_), Links::Seen))
        irregular = lockNameOf(fileName_);
    if (irregular.isEmpty())
        return true;
    keepInMemory({}, QStringLiteral("Settings file '%1' is not a regular file; the defaults stand and this "
                                    "run's changes are not saved")
                             .arg(irregular));
    return false;
}

void SettingsFileStore::keepInMemory(const QVariantMap &values, const QString &warning)
{
    inMemory_ = true;
    memory_ = values;
    qWarning().noquote() << warning;
}
