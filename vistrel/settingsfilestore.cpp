#include "vistrel/settingsfilestore.h"

#include "vistrel/settingsfilereplace.h"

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

// The key as QSettings keeps it: without empty parts, so "/a//b/" is "a/b".
QString normalizedKey(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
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

QString unreadable(const QString &fileName)
{
    return QStringLiteral(
                   "Settings file '%1' cannot be read; the defaults stand for this run and the file is "
                   "left as it is")
            .arg(fileName);
}

// "Settings file '<file>'<what>; this run's changes to it are not saved".
QString notSaved(const QString &fileName, const QString &what)
{
    return QStringLiteral("Settings file '%1'%2; this run's changes to it are not saved").arg(fileName, what);
}

QString whyNotLocked(const QLockFile &lock)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral(
                       ": its lock could not be taken within %1 seconds (another process holds it, or one "
                       "that ended left it where it cannot be removed)")
                .arg(settingsLockWaitMs / 1000);
    case QLockFile::PermissionError:
        return QStringLiteral(": its lock cannot be made, as its folder may not be written");
    default:
        return QStringLiteral(": its lock cannot be made (the disk may be full)");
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
    return memory_.value(normalizedKey(key), defaultValue);
}

void SettingsFileStore::setValue(const QString &key, const QVariant &value)
{
    apply({ normalizedKey(key), value, false });
}

void SettingsFileStore::remove(const QString &key)
{
    apply({ normalizedKey(key), QVariant(), true });
}

void SettingsFileStore::apply(const Change &change)
{
    if (!inMemory_ && fileIsRegular())
        write(change);
    // Also where the write has just given up: its values may or may not hold the change already.
    if (inMemory_)
        applyTo(memory_, change.key, change.value, change.removes);
}

// The lock is held from the reading of the file until the new file is in place, so that no other
// writer's change is lost in between, and it is only ever waited for within the limit.
void SettingsFileStore::write(const Change &change)
{
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        keepInMemory({}, notSaved(fileName_, QStringLiteral(": its folder cannot be made")));
        return;
    }
    QLockFile lock(lockNameOf(fileName_));
    if (!lock.tryLock(settingsLockWaitMs)) {
        QVariantMap values;
        readFile(values);
        keepInMemory(values, notSaved(fileName_, whyNotLocked(lock)));
        return;
    }
    QVariantMap values;
    if (!readFile(values)) {
        keepInMemory({}, unreadable(fileName_));
        return;
    }
    applyTo(values, change.key, change.value, change.removes);
    if (!replaceSettingsFile(fileName_, format_, values))
        keepInMemory(values, notSaved(fileName_, QStringLiteral(" could not be written")));
}

bool SettingsFileStore::readFile(QVariantMap &values) const
{
    const QSettings settings(fileName_, format_);
    if (settings.status() == QSettings::AccessError)
        return false;
    values = everySettingsValue(settings);
    return true;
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
