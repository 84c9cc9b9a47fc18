/*
 * Turns dotted version text into three integers and compares two versions part by part as numbers,
 * so 1.9 is older than 1.10.
 */
#include "updates/versionchecker.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace VersionChecker {

void parse_version(const QString &text, int out[3])
{
    std::fill(out, out + 3, 0);
    // A blank text splits into one empty part, which fails to parse and throws.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < std::min(3, int(parts.size())); ++i) {
        bool ok = false;
        out[i] = parts[i].toInt(&ok, 10);
        if (!ok)
            throw std::runtime_error("VersionChecker::parse_version(): can't parse version into number");
    }
}

bool is_newer(const QString &current, const QString &candidate)
{
    int have[3];
    int offered[3];
    parse_version(current, have);
    parse_version(candidate, offered);
    return std::lexicographical_compare(have, have + 3, offered, offered + 3);
}

} // namespace VersionChecker
