#pragma once

#include <QSettings>
#include <QString>

class QIODevice;

// The settings store's file: a Qt data stream (at Qt 5.15) of the whole key-value map, so values
// keep their type across runs. It is read back by a bounded reader of the value types the store is
// given (bools, ints, reals, texts, points and dates), never by the data stream's own reading,
// which would make any type the file names and reserve whatever count it claims. Any thread.

// The store's format, registered with QSettings on the first call.
QSettings::Format typedSettingsFormat();

// The extension of the store's file name.
QString typedSettingsExtension();

// Reads the map from the device. What cannot be read (a value of another type, a size beyond the
// bytes left, a cut-off end) is dropped with the values after it, and said in one log line; the
// values before it stand. A file larger than `maximumTypedSettingsSize` is not read. Always true: a
// damaged file costs its values, never the start.
bool readTypedSettings(QIODevice &device, QSettings::SettingsMap &map);

// Writes the whole map; false when the device refused the bytes.
bool writeTypedSettings(QIODevice &device, const QSettings::SettingsMap &map);

// The largest settings file that is read; the store's own files are a few hundred bytes.
constexpr qint64 maximumTypedSettingsSize = 1024 * 1024;
