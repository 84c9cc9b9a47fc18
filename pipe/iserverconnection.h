#pragma once

#include <string>

namespace tzpipe {

// The application's handle on the pipe: one synchronous exchange of bytes with the plug-in.
class IServerConnection
{
public:
    virtual ~IServerConnection() = default;
    // Sends the message and returns the reply as it arrived; empty when not connected or when the
    // server ended the run (the end marker "#!child:close" gets no reply).
    virtual std::string request(const std::string &message) = 0;
};

// Connects to the pipe of the given name. The caller owns the result; a failure to connect throws
// std::runtime_error and leaves nothing behind.
IServerConnection *CreateServerConnection(const std::string &name);

} // namespace tzpipe
