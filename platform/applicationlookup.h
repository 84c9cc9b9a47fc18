#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Stands in for the desktop system's register of applications by bundle identifier: the bundles are
// looked for in a list of application folders. Any thread.

// The folders named by the environment variable VELUMO_APPLICATION_FOLDERS (separated by ':'), else
// "/Applications".
std::vector<std::string> defaultApplicationFolders();

// Told of a bundle whose Contents/Info.plist was refused (see BundleInfo), with the reason.
using RefusedBundle = std::function<void(const std::string &bundlePath, const std::string &reason)>;

// The paths of the "*.app" folders with a Contents/Info.plist whose CFBundleIdentifier is exactly
// `identifier`, found in each folder and in its subfolders one level down (a bundle is not looked
// into). Folders in the order given, the entries of each folder by name; a folder that cannot be
// read adds nothing, nor does a bundle whose Info.plist is refused, which `refused` is told of.
std::vector<std::string> applicationsForBundleIdentifier(const std::string &identifier,
                                                         const std::vector<std::string> &folders,
                                                         const RefusedBundle &refused = {});

} // namespace platform
