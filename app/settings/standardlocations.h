#pragma once

#include <QStandardPaths>
#include <QString>

// The first entry of QStandardPaths::standardLocations for the location, or an empty string.
QString firstStandardLocation(QStandardPaths::StandardLocation location);

// The folder the application's log is written to, for the user to open: the logger's own folder
// (which may be its safe fall-back), else "Velumo" in the temporary folder. Any thread.
QString applicationLogFolder();
