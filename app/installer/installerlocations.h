#pragma once

#include <QStringList>

// Where the installer looks: the folders in which the host's installations are found, and the
// folder holding the shipped plug-in builds. The defaults serve the running application.
struct InstallerLocations
{
    InstallerLocations();

    QStringList applicationFolders;
    QString extensionsFolder;
};
