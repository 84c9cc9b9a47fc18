#pragma once

#include <string>
#include <vector>

namespace tzpipe {

// Starts the application bundle at appPath as a new process with the given arguments and returns its
// process id; throws std::runtime_error("Can't start the process") when it cannot be started.
int LaunchApp(const std::string &appPath, const std::vector<std::string> &arguments);

} // namespace tzpipe
