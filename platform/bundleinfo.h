#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Stands in for what the desktop system tells about an application bundle, a folder laid out as
// <Name>.app/Contents with its information dictionary in Contents/Info.plist. Any thread.

// The largest Info.plist that is read; a bundle's information is a few kilobytes.
constexpr std::size_t maximumInfoPlistSize = 1024 * 1024;

// A bundle's Contents/Info.plist (an XML property list), read once. Anyone who can write into an
// application folder decides what lies there, so the file is read only when it is a regular file
// of at most maximumInfoPlistSize bytes (see RegularFile): a symbolic link, a named pipe, a device,
// a file of the kernel's pseudo file systems or an endless file is refused at once.
class BundleInfo
{
public:
    explicit BundleInfo(const std::string &bundlePath);
    // The Info.plist of the bundle held by the descriptor `bundle`: what is read is the information
    // of that very folder, however its path may have changed since it was opened.
    explicit BundleInfo(int bundle);

    // Why the file was refused; empty when it was read or when there is no such file.
    const std::string &refusal() const { return refusal_; }

    // The string value of `key`: the <string> element that directly follows <key>key</key>. Empty
    // when the file, the key or a string value is missing, or the file was refused.
    std::string string(const std::string &key) const;

private:
    std::string text_;
    std::string refusal_;
};

// The string value of `key` in the bundle's Contents/Info.plist, as BundleInfo reads it.
std::string bundleInfoString(const std::string &bundlePath, const std::string &key);

// The name the file manager shows for the bundle: its folder name without ".app".
std::string bundleDisplayName(const std::string &bundlePath);

} // namespace platform
