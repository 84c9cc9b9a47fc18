#pragma once

namespace tzpipe {

// The server end of the pipe. Objects are never deleted through this interface.
class LocalSocketServer
{
public:
    virtual void connect(const int *childPid) = 0;

protected:
    ~LocalSocketServer() = default;
};

} // namespace tzpipe
