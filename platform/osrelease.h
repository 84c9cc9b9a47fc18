#pragma once

#include <string>

namespace platform {

// Stands in for the desktop system's version file: the product version is VERSION_ID of the
// os-release file (/etc/os-release, else /usr/lib/os-release), its quotes removed; empty when the
// file or the key is missing.
std::string productVersion();
// The same, read from the given os-release file.
std::string productVersion(const std::string &osReleasePath);

// The running system's name as the kernel gives it ("Linux" here).
std::string systemName();

} // namespace platform
