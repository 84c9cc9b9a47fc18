#pragma once

#include "platform/fileidentity.h"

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

// A bundle found by its identifier, with what its Info.plist says.
struct FoundApplication
{
    std::string path;
    // The application folder it was found in, as it was named.
    std::string folder;
    std::string identifier;
    // Its CFBundleVersion; empty when it has none.
    std::string version;
    // The first symbolic link on the way from the application folder to the bundle, the bundle
    // itself included; empty when there is none. The application folder itself is taken as named.
    std::string link;
    // The bundle's folder, read from the descriptor through which its Info.plist was read: whoever
    // acts on the application later knows it by this, not by a path that may lead elsewhere by then.
    FileIdentity identity;
};

// The "*.app" folders with a Contents/Info.plist whose CFBundleIdentifier is exactly one of
// `identifiers`, found in each folder and in its subfolders one level down (a bundle is not looked
// into). Those of the first identifier come first, then those of the next; for each, the folders in
// the order given and the entries of each folder by name. Each bundle is read once: a bundle reached
// again (a folder named twice, a folder and one inside it, a link to a folder or to the bundle) is
// the same application, listed once, in the place where it was first reached, under the first path
// that passes no link, or, when every path to it passes one, under the first path. A folder that
// cannot be read adds nothing, nor does a bundle whose Info.plist is refused, which `refused` is told
// of.
std::vector<FoundApplication> applicationsForBundleIdentifiers(const std::vector<std::string> &identifiers,
                                                               const std::vector<std::string> &folders,
                                                               const RefusedBundle &refused = {});

} // namespace platform
