#pragma once

#include <string>

namespace plugin {

// Where the application that a label run launches lives, found from the plug-in's own file.
// The plug-in builds ship in the application bundle's "Contents/Resources/Extensions" folder; a
// build anywhere else expects "Velumo.app" beside it.

// The application bundle for a plug-in file at pluginPath.
std::string AppPathForPluginPath(const std::string &pluginPath);

// The application bundle for the loaded plug-in, its file located through every symbolic link
// (the installer links it from the host's plug-ins folder). Empty when the plug-in's file cannot
// be found.
std::string FindAppPath();

} // namespace plugin
