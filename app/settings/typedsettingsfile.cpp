/*
 * Stores the settings map as a Qt 5.15 data stream and reads it back with its own entry-by-entry
 * parser. Writing hands the whole map to QDataStream, which lays it out as a count followed by key
 * and variant pairs. Reading walks that same layout through TypedSettingsReader, which accepts
 * only the variant types in its switch and keeps the entries parsed before the first one it
 * rejects. typedSettingsFormat registers both functions together with QSettings, and problems are
 * reported through logWarning.
 */
#include "settings/typedsettingsfile.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/qt/stream/boundedstreamreader.h"

#include <QDataStream>
#include <QDate>
#include <QFileDevice>
#include <QIODevice>
#include <QPoint>

#include <cstring>

namespace {

// Reads the data stream's encoding of the map and of the store's value types, refusing anything
// else.
class TypedSettingsReader
{
public:
    explicit TypedSettingsReader(const QByteArray &bytes) : stream_(bytes) { }

    bool count(quint32 &value) { return stream_.number(value); }

    // One key, a text that is not null, and its value.
    bool entry(QString &key, QVariant &value) { return stream_.text(key) && !key.isNull() && variant(value); }

private:
    // A variant: its type, a null flag, then the value in its type's layout.
    bool variant(QVariant &value)
    {
        quint32 type = 0;
        quint8 isNull = 0;
        // The null flag must be 0 or 1. The value follows in its type's layout either way.
        if (!stream_.number(type) || !stream_.number(isNull) || isNull > 1)
            return false;
        // The cases are QMetaType ids. Any other id rejects the entry and, through
        // readTypedSettings, everything after it.
        switch (type) {
        case QMetaType::Bool:
            return made<quint8>(value, [](quint8 flag) { return QVariant(flag != 0); });
        case QMetaType::Int:
            return made<qint32>(value, [](qint32 number) { return QVariant(int(number)); });
        case QMetaType::Double:
            // The stream's double is taken as its 64-bit pattern and copied bit for bit into a
            // double, so no numeric conversion happens.
            return made<quint64>(value, [](quint64 bits) {
                double real = 0;
                std::memcpy(&real, &bits, sizeof real);
                return QVariant(real);
            });
        case QMetaType::QDate:
            // A date is stored as its Julian day number, a 64-bit count.
            return made<qint64>(value, [](qint64 day) { return QVariant(QDate::fromJulianDay(day)); });
        case QMetaType::QPoint: {
            qint32 x = 0, y = 0;
            if (!stream_.number(x) || !stream_.number(y))
                return false;
            value = QPoint(x, y);
            return true;
        }
        case QMetaType::QString: {
            QString content;
            if (!stream_.text(content))
                return false;
            value = content;
            return true;
        }
        default:
            return false;
        }
    }

    // A value stored as one number of type T, made into a variant by `make`.
    template<typename T, typename Make>
    bool made(QVariant &value, Make make)
    {
        T stored {};
        if (!stream_.number(stored))
            return false;
        value = make(stored);
        return true;
    }

    BoundedStreamReader stream_;
};

QString fileNameOf(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

void logWarning(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Warning, LogSink::Both) << line;
}

} // namespace

QSettings::Format typedSettingsFormat()
{
    // A function-local static is initialised once, even under concurrent first calls, so the
    // format is registered a single time.
    static const QSettings::Format format
            = QSettings::registerFormat(typedSettingsExtension(), readTypedSettings, writeTypedSettings);
    return format;
}

QString typedSettingsExtension()
{
    return QStringLiteral("vsettings");
}

bool readTypedSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    // Reading one byte past the limit shows whether the file exceeds it without reading the rest.
    // With a limit of 1048576, a 1048577-byte result means too large.
    const QByteArray bytes = device.read(maximumTypedSettingsSize + 1);
    if (bytes.size() > maximumTypedSettingsSize) {
        logWarning(QStringLiteral("Settings file '%1' is larger than %2 bytes and was not read; the "
                                  "defaults stand")
                           .arg(fileNameOf(device))
                           .arg(maximumTypedSettingsSize));
        // Returning true keeps QSettings from marking a format error. The store runs on its
        // defaults.
        return true;
    }
    TypedSettingsReader reader(bytes);
    quint32 count = 0;
    const bool counted = reader.count(count);
    quint32 kept = 0;
    // The loop stops at the first entry that fails. With a count of 5 and a bad third entry, kept
    // is 2 and the map holds the first two.
    for (; counted && kept < count; ++kept) {
        QString key;
        QVariant value;
        if (!reader.entry(key, value))
            break;
        // A key repeated in the file replaces its earlier value.
        map.insert(key, value);
    }
    // An unreadable count also lands here, with kept at 0. Bytes after the last counted entry are
    // not checked.
    if (!counted || kept < count)
        logWarning(QStringLiteral("Settings file '%1' is damaged: the first %2 values were read, the "
                                  "rest was dropped and its defaults stand")
                           .arg(fileNameOf(device))
                           .arg(kept));
    return true;
}

bool writeTypedSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << map;
    // A file keeps what it is given in a buffer: a full disk shows only once the bytes go to it.
    auto *file = qobject_cast<QFileDevice *>(&device);
    // Flushing a file device pushes its buffered bytes out, so a refused write shows up in the
    // result.
    return stream.status() == QDataStream::Ok && (!file || file->flush());
}
