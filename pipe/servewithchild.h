#pragma once

#include "iservercallback.h"

#include <string>

namespace tzpipe {

// One label run's pipe, as the plug-in drives it from the run's worker thread: launches the
// application at appPath with the single argument "--pipe=" + pipeName, then serves it until the run
// ends. The application is launched before the socket exists; its client waits for the socket.
// Ends like LocalSocketServerImpl::connect(): client_exited for a normal end, std::runtime_error
// otherwise; every exception passes to the caller.
void ServeWithChild(const std::string &appPath, const std::string &pipeName, IServerCallback *callback);

} // namespace tzpipe
