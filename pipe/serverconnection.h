#pragma once

#include "iserverconnection.h"
#include "localsocketclientimpl.h"

namespace tzpipe {

// The pipe's client end behind IServerConnection. Runs on the caller's thread.
class ServerConnection : public IServerConnection
{
public:
    explicit ServerConnection(const std::string &name);

    std::string request(const std::string &message) override;
    LocalSocketClientImpl &client() { return client_; }

private:
    LocalSocketClientImpl client_;
};

} // namespace tzpipe
