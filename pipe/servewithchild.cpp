/*
 * Launches the application with its pipe argument, then serves it. The server's destructor closes
 * the listener and removes its socket file however connect ends.
 */
#include "servewithchild.h"

#include "launchapp.h"
#include "localsocketserverimpl.h"

namespace tzpipe {

void ServeWithChild(const std::string &appPath, const std::string &pipeName, IServerCallback *callback)
{
    LocalSocketServerImpl server(pipeName, callback);
    const std::vector<std::string> arguments { "--pipe=" + pipeName };
    const int pid = LaunchApp(appPath, arguments);
    server.connect(&pid);
}

} // namespace tzpipe
