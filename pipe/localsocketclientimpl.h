#pragma once

#include "localsocketclient.h"

#include <string>

namespace tzpipe {

// Connects once to the plug-in's server socket and exchanges one message and one reply at a time.
// A reply ends at a read shorter than the chunk size when no further bytes are waiting on the socket.
//
// No thread and no time-out of its own: every call blocks the caller's thread. Once connected, the
// socket stays open until the process exits, so the server never sees the end of the stream while the
// application still runs; only a reply beyond the length limit closes it.
class LocalSocketClientImpl : public LocalSocketClient
{
public:
    // Computes the socket path from the pipe name; opens nothing.
    explicit LocalSocketClientImpl(const std::string &name);

    // True on success; every failure throws std::runtime_error. A socket that is missing or not yet
    // listening is tried again every 50 ms for up to 3 seconds; a server of another user is refused.
    bool connect_server() override;
    // Sends nothing while not connected.
    void send_MessageToServer(const std::string &message) override;
    // The reply as it arrived (empty when not connected or when the server closed the connection).
    // A reply longer than the limit of the wire rules throws std::runtime_error and leaves the client
    // unconnected.
    std::string receive_MessageFromServer() override;

    bool connected() const { return connected_; }

private:
    void disconnect();

    int socket_ = -1;
    bool connected_ = false;
    std::string path_;
};

} // namespace tzpipe
