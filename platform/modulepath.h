#pragma once

#include <string>

namespace platform {

// The file of the loaded module (program or shared library) that contains the address, with every
// symbolic link resolved; empty when no module contains it. Stands in for asking the desktop system
// for the bundle that holds a class: a plug-in installed as a link finds its real location.
std::string modulePathContaining(const void *address);

} // namespace platform
