#pragma once

#include <string>

namespace tzpipe {

// The client end of the pipe. Objects are never deleted through this interface.
class LocalSocketClient
{
public:
    virtual bool connect_server() = 0;
    virtual void send_MessageToServer(const std::string &message) = 0;
    virtual std::string receive_MessageFromServer() = 0;

protected:
    ~LocalSocketClient() = default;
};

} // namespace tzpipe
