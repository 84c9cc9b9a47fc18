#pragma once

#include <QString>

// The plug-in builds shipped inside the application bundle, one per host major version.

// The key naming the build for a host major version, "cs6" for 16 ... "2021" for 25; null for any
// other major.
QString pluginSuffixForVersion(int majorVersion);

// The bundle's Contents/Resources/Extensions folder beside the running executable: absolute, clean,
// with native separators and no trailing separator.
QString extensionsFolder();

// The build for a host major version in `extensionsFolder`: "velumo-" plus its key plus ".aip", with
// native separators.
QString pluginBuildPath(const QString &extensionsFolder, int majorVersion);
