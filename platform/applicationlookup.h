#pragma once

#include <string>
#include <vector>

namespace platform {

// Stands in for the desktop system's register of applications by bundle identifier: the bundles are
// looked for in a list of application folders. Any thread.

// The folders named by the environment variable VELUMO_APPLICATION_FOLDERS (separated by ':'), else
// "/Applications".
std::vector<std::string> defaultApplicationFolders();

// The paths of the "*.app" folders with a Contents/Info.plist whose CFBundleIdentifier is exactly
// `identifier`, found in each folder and in its subfolders one level down (a bundle is not looked
// into). Folders in the order given, the entries of each folder by name; a folder that cannot be
// read adds nothing.
std::vector<std::string> applicationsForBundleIdentifier(const std::string &identifier,
                                                         const std::vector<std::string> &folders);

} // namespace platform
