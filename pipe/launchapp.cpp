/*
 * Launches an application through the platform layer and turns a process id of zero or less into
 * an exception.
 */
#include "launchapp.h"

#include "platform/applaunch.h"

#include <stdexcept>

namespace tzpipe {

int LaunchApp(const std::string &appPath, const std::vector<std::string> &arguments)
{
    const int pid = platform::launchApplication(appPath, arguments);
    if (pid <= 0)
        throw std::runtime_error("Can't start the process");
    return pid;
}

} // namespace tzpipe
