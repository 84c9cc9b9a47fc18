#pragma once

#include "vistrel/vistrelglobal.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One settings file as the whole process uses it, kept so that nothing about the file can hold the
// program up or damage the file, and no change is lost without a word.
//
// QSettings reads a FIFO at its file until a writer comes, takes "<file>.lock" before it writes,
// waiting for it without limit, and misses a write that a full disk cut short. So the file is used
// only while it and its lock are nothing or regular files (a link to a regular settings file
// counts), and every change is made by the store itself: it takes the lock within
// `settingsLockWaitMs`, reads the file, and replaces it whole with the change made
// (replaceSettingsFile), holding the lock until the new file is in place. QSettings itself only
// ever reads the file, which needs no lock.
//
// When the file cannot be used (it or its lock is not a regular file, it is there but cannot be
// read, its folder or lock cannot be made, its lock cannot be taken, or a write fails), the store
// keeps its values in memory for the rest of the run, leaves the file as it is, and says so once in
// a warning that names the file. Keys are taken as QSettings takes them: a leading, trailing or
// doubled "/" is dropped. GUI thread only.
class VISTREL_EXPORT SettingsFileStore
{
public:
    // The process's store of the file, in the format QSettings is given for it.
    static SettingsFileStore &of(const QString &fileName, QSettings::Format format);

    QVariant value(const QString &key, const QVariant &defaultValue);
    void setValue(const QString &key, const QVariant &value);
    // Removes the key and every key below it, as QSettings::remove does; an empty key removes all.
    void remove(const QString &key);

    SettingsFileStore(const SettingsFileStore &) = delete;
    SettingsFileStore &operator=(const SettingsFileStore &) = delete;

private:
    SettingsFileStore(const QString &fileName, QSettings::Format format);

    // A value to store under the key, or (when `removes`) the key and what is below it to remove.
    struct Change
    {
        QString key;
        QVariant value;
        bool removes;
    };

    void apply(const Change &change);
    void write(const Change &change);
    // False when the file is there but cannot be read.
    bool readFile(QVariantMap &values) const;
    // False, with the values moved to memory, once the file or its lock is not a regular file.
    bool fileIsRegular();
    // From now on the values live in memory, starting from these; the warning is logged.
    void keepInMemory(const QVariantMap &values, const QString &warning);

    const QString fileName_;
    const QSettings::Format format_;
    bool inMemory_ = false;
    QVariantMap memory_;
};

// How long a change waits for the settings file's lock, which a writer holds for a moment only.
constexpr int settingsLockWaitMs = 2000;
