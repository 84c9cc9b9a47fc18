/*
 * Fills both locations from the discovery's and the plug-in builds' defaults.
 */
#include "installer/installerlocations.h"

#include "installer/illustratordiscovery.h"
#include "installer/pluginbuilds.h"

InstallerLocations::InstallerLocations()
    : applicationFolders(defaultApplicationFolders()), extensionsFolder(::extensionsFolder())
{ }
