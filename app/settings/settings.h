#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class SettingsFileStore;

// The application's settings store: the user's preferences for the organisation and application
// named at start-up. Every Settings object opens the same store, so a value written through one is
// read through any other.
//
// Values keep their type across runs (ints, bools, points, dates), as the desktop system's native
// preferences do: the store is one file of its own ("<Organisation>/<Application>.vsettings" in the
// user's configuration folder) written as a Qt data stream. Each change is written at once. What
// the file cannot give (it is not a regular file, cannot be read, or a value in it is damaged) is
// logged and leaves the defaults; where a change cannot be written (the file's lock is not to be
// had within seconds, or the write fails), the log says so and the values last for the run, the
// file left as it was (see SettingsFileStore). GUI thread only.
class Settings : public QObject
{
    Q_OBJECT
public:
    Settings();
    ~Settings() override;

    // Stores the value, a bool as the integer 0 or 1, then emits changed() with the value as passed.
    Q_INVOKABLE void set(QString strName, QVariant val);
    Q_INVOKABLE QVariant get(QString strName, QVariant def);
    // Removes one key, or every key below a group; neither emits changed().
    Q_INVOKABLE void removeValue(QString strName);
    Q_INVOKABLE void removeFolder(QString strName);

signals:
    void changed(QString name, QVariant val);

private:
    SettingsFileStore &store;
};
