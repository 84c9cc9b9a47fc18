#pragma once

#include "iservercallback.h"
#include "localsocketserver.h"
#include "platform/fileidentity.h"

#include <optional>
#include <string>

namespace tzpipe {

// Serves one application over a UNIX-domain stream socket: waits for its single connection, hands
// every message to the callback and sends the reply back, and ends when the application sends the end
// marker or is no longer running.
//
// Everything, the callback included, runs on the thread that calls connect(); there is no lock.
class LocalSocketServerImpl : public LocalSocketServer
{
public:
    // Computes the socket path from the pipe name; opens nothing. The callback is not owned.
    LocalSocketServerImpl(const std::string &name, IServerCallback *callback);
    ~LocalSocketServerImpl();
    LocalSocketServerImpl(const LocalSocketServerImpl &) = delete;
    LocalSocketServerImpl &operator=(const LocalSocketServerImpl &) = delete;

    // Opens the socket, waits for the application whose process id *childPid holds, accepts it and
    // serves it; a connection from another user is closed and the waiting goes on. The socket file
    // is readable and writable by this user only. Never returns normally: it ends with client_exited (the
    // normal end) or std::runtime_error. The connection is closed whenever serving ends; the socket
    // file goes with the server.
    void connect(const int *childPid) override;

private:
    void listenAtPath();
    void acceptApplication();
    void serve();
    void handleMessage();
    void closeConnection();
    void removeSocketFile();

    int listener_ = -1;
    int connection_ = -1;
    std::string buffer_;
    std::string path_;
    IServerCallback *callback_;
    const int *childPid_ = nullptr;
    // The socket file this server bound, so that only it is removed at the end, never a file that
    // another process has put at the path since; empty until bound.
    std::optional<platform::FileIdentity> socketFile_;
};

} // namespace tzpipe
