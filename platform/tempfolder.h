#pragma once

#include <string>

namespace platform {

// The user's temporary folder, as the desktop system's temporary-directory call gives it:
// TMPDIR when it is set and not empty, else the system's temporary folder. No trailing slash
// is added or removed.
std::string temporaryFolder();

} // namespace platform
