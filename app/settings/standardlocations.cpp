/*
 * Gives the first standard location, or an empty string. The log folder is the logger's own
 * folder, else "Velumo" under the temporary location.
 */
#include "settings/standardlocations.h"

#include "toolbox/log/logger.h"

QString firstStandardLocation(QStandardPaths::StandardLocation location)
{
    const QStringList locations = QStandardPaths::standardLocations(location);
    return locations.isEmpty() ? QString() : locations.first();
}

QString applicationLogFolder()
{
    const QString folder = QString::fromStdString(Logger::instance().folder());
    if (!folder.isEmpty())
        return folder;
    // With no temporary location, this gives "/Velumo".
    return firstStandardLocation(QStandardPaths::TempLocation) + QStringLiteral("/Velumo");
}
