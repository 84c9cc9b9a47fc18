#pragma once

#include <string>

namespace tzpipe {

// What the pipe server calls for every complete message that is not the end marker; the reply goes
// back to the client. Called on the thread that serves the pipe.
class IServerCallback
{
public:
    virtual ~IServerCallback() = default;
    virtual std::string OnMessage(const std::string &message) = 0;
};

} // namespace tzpipe
