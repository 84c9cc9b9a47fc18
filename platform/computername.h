#pragma once

#include <string>

namespace platform {

// The computer's name as the user sees it, standing in for the desktop system's localised host
// name: PRETTY_HOSTNAME from the machine-info file when it is set there, else the machine's host
// name. Empty when neither is available. The text is UTF-8.
std::string computerName(const std::string &machineInfoFile = "/etc/machine-info");

} // namespace platform
