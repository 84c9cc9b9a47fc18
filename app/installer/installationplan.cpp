/*
 * Builds the plan from the installations found, writes it with a Qt data stream, and reads it back
 * field by field through PlanReader instead of letting the stream make variants. The reader
 * expects the layout the writer gives: the list's entry count, then each entry as a variant header
 * for a map, its key count, and each key followed by a value with its own variant header. Any
 * header, key, count or value outside that layout ends the read with nothing.
 */
#include "installer/installationplan.h"

#include "installer/pluginbuilds.h"
#include "toolbox/qt/stream/boundedstreamreader.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>

namespace {

const QString symlinkKey = QStringLiteral("symlink");
const QString targetKey = QStringLiteral("target");
const QString enabledKey = QStringLiteral("enabled");

// Reads the data stream's encoding of the plan's few types, refusing anything else.
class PlanReader
{
public:
    explicit PlanReader(const QByteArray &bytes) : stream_(bytes) { }

    bool atEnd() const { return stream_.atEnd(); }

    bool number(quint32 &value) { return stream_.number(value); }

    bool byte(quint8 &value) { return stream_.number(value); }

    // A text; a null text is refused.
    bool text(QString &value) { return stream_.text(value) && !value.isNull(); }

    // A variant's header: its type, then a null flag that must be clear.
    bool variantOfType(int type)
    {
        quint32 actual = 0;
        quint8 isNull = 0;
        // The type number is checked against the one expected before the null flag is read, so a
        // map's, bool's or text's header is accepted only where that type belongs.
        return number(actual) && actual == quint32(type) && byte(isNull) && isNull == 0;
    }

    bool entry(QVariantMap &map)
    {
        quint32 keys = 0;
        // A key left out reads as an empty text or false; the child judges such an entry alone.
        if (!variantOfType(QMetaType::QVariantMap) || !number(keys) || keys > 3)
            return false;
        // Duplicate keys are refused here and at most three are counted, so each of the three
        // known keys appears at most once, in any order.
        for (quint32 i = 0; i < keys; ++i) {
            QString key;
            if (!text(key) || map.contains(key))
                return false;
            if (key == enabledKey) {
                quint8 flag = 0;
                // A flag byte other than 0 or 1 is refused, so the bool is only ever false or
                // true.
                if (!variantOfType(QMetaType::Bool) || !byte(flag) || flag > 1)
                    return false;
                map.insert(key, flag == 1);
            } else if (key == symlinkKey || key == targetKey) {
                QString value;
                if (!variantOfType(QMetaType::QString) || !text(value))
                    return false;
                map.insert(key, value);
            } else {
                // An unknown key refuses the whole plan, not just the entry.
                return false;
            }
        }
        return true;
    }

private:
    BoundedStreamReader stream_;
};

} // namespace

QVariantList makeInstallationPlan(const QVector<IllustratorInstallation> &installations,
                                  const QString &extensionsFolder)
{
    QVariantList plan;
    for (const IllustratorInstallation &installation : installations) {
        // "enabled" carries the user's tick, and "target" is null when pluginBuildPath knows no
        // build for the major version.
        plan << QVariantMap { { symlinkKey, installation.pluginPath },
                              { targetKey, pluginBuildPath(extensionsFolder, installation.majorVersion) },
                              { enabledKey, installation.installed } };
    }
    return plan;
}

bool writeInstallationPlan(QIODevice &device, const QVariantList &plan)
{
    QDataStream stream(&device);
    stream << plan;
    return stream.status() == QDataStream::Ok;
}

std::optional<QVariantList> readInstallationPlan(const QByteArray &bytes)
{
    // The size is checked before any byte is parsed.
    if (bytes.size() > maximumPlanFileSize)
        return std::nullopt;
    PlanReader reader(bytes);
    quint32 count = 0;
    // A count of 0 gives an empty plan if nothing follows, and the loop stops at the first entry
    // that fails to read.
    if (!reader.number(count))
        return std::nullopt;
    QVariantList plan;
    for (quint32 i = 0; i < count; ++i) {
        QVariantMap entry;
        if (!reader.entry(entry))
            return std::nullopt;
        plan << entry;
    }
    // Bytes left after the last entry refuse the plan.
    if (!reader.atEnd())
        return std::nullopt;
    return plan;
}
