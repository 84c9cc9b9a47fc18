/*
 * Carries out the replacement that replaceSettingsFile describes, using POSIX rename, open and
 * fsync. Each helper reports success, so the chain in replaceSettingsFile stops at the first
 * failing step and its side files are removed.
 */
#include "vistrel/settingsfilereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// A new empty file beside `fileName`, whose name nothing else uses; empty when none can be made.
QString newFileBeside(const QString &fileName, const QString &purpose)
{
    // QTemporaryFile replaces the trailing X's with unique characters, for example giving
    // "app.conf.new-" followed by six of them.
    QTemporaryFile file(fileName + QLatin1Char('.') + purpose + QStringLiteral("-XXXXXX"));
    // Without this, the file would be deleted when the object goes out of scope. Kept, it reserves
    // the name for the steps that follow.
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

bool writeWith(const QString &fileName, QSettings::Format format, const QVariantMap &values)
{
    QSettings settings(fileName, format);
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(value.key(), *value);
    // sync writes now, so status reports this write and not a later one.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool holdsExactly(const QString &fileName, QSettings::Format format, const QVariantMap &values)
{
    const QSettings written(fileName, format);
    // Any key that is added, missing or read back with a different value fails the check.
    return written.status() == QSettings::NoError && everySettingsValue(written) == values;
}

bool renamed(const QString &from, const QString &to)
{
    // On POSIX, rename replaces an existing target in one step when both names are on the same
    // file system.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The file's bytes on the disk, so that after a crash the rename never finds an empty file.
bool synced(const QString &fileName)
{
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool done = ::fsync(descriptor) == 0;
    // A failed close counts as a failure just as a failed fsync does.
    return ::close(descriptor) == 0 && done;
}

} // namespace

bool replaceSettingsFile(const QString &fileName, QSettings::Format format, const QVariantMap &values)
{
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isWritable())
        return false;
    // canonicalFilePath resolves links, so the file a link leads to is replaced and the link
    // itself stays.
    const QString target = existing.exists() ? existing.canonicalFilePath() : fileName;
    const QString written = newFileBeside(target, QStringLiteral("new"));
    // Both names are reserved before any writing, so the first rename lands on an empty file of
    // our own.
    const QString checked = newFileBeside(target, QStringLiteral("check"));
    // The chain runs in order: write, rename to the check name, read back, copy the old
    // permissions, fsync, rename over the target. Without the permission step, a replaced file
    // would keep the temporary file's owner-only mode.
    const bool replaced = !written.isEmpty() && !checked.isEmpty() && writeWith(written, format, values)
                          && renamed(written, checked) && holdsExactly(checked, format, values)
                          && (!existing.exists() || QFile::setPermissions(checked, existing.permissions()))
                          && synced(checked) && renamed(checked, target);
    if (!replaced) {
        // After the first rename succeeds, the written name no longer exists, so removing it
        // simply fails.
        for (const QString &leftover : { written, checked }) {
            if (!leftover.isEmpty())
                QFile::remove(leftover);
        }
    }
    return replaced;
}

QVariantMap everySettingsValue(const QSettings &settings)
{
    QVariantMap values;
    // allKeys gives the full keys, groups included, such as "path/31415".
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}
