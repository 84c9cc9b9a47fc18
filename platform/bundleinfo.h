#pragma once

#include <string>

namespace platform {

// Stands in for what the desktop system tells about an application bundle, a folder laid out as
// <Name>.app/Contents with its information dictionary in Contents/Info.plist. Any thread.

// The string value of `key` in the bundle's Contents/Info.plist (an XML property list): the
// <string> element that directly follows <key>key</key>. Empty when the file, the key or a string
// value is missing.
std::string bundleInfoString(const std::string &bundlePath, const std::string &key);

// The name the file manager shows for the bundle: its folder name without ".app".
std::string bundleDisplayName(const std::string &bundlePath);

} // namespace platform
