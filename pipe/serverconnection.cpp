/*
 * Wraps LocalSocketClientImpl as IServerConnection. CreateServerConnection connects before handing
 * the object out, and request sends one message, then blocks for its reply.
 */
#include "serverconnection.h"

#include <memory>

namespace tzpipe {

ServerConnection::ServerConnection(const std::string &name) : client_(name) { }

std::string ServerConnection::request(const std::string &message)
{
    if (!client_.connected())
        return {};
    client_.send_MessageToServer(message);
    return client_.receive_MessageFromServer();
}

IServerConnection *CreateServerConnection(const std::string &name)
{
    // The object is freed if connect_server throws; otherwise the caller owns the result.
    auto connection = std::make_unique<ServerConnection>(name);
    connection->client().connect_server();
    return connection.release();
}

} // namespace tzpipe
