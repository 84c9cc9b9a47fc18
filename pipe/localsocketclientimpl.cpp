#include "localsocketclientimpl.h"

#include "wirerules.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace tzpipe {

namespace {

// The plug-in launches the application before its socket exists, and a program may start within
// milliseconds here: a missing or not yet listening socket is tried again for a while.
bool connectWithRetry(int socket, const sockaddr_un &address, socklen_t length)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) == 0)
            return true;
        // A connection interrupted by a signal goes on by itself; asking again tells how it ended.
        if (errno == EISCONN)
            return true;
        const bool notYetThere
                = errno == ECONNREFUSED || errno == ENOENT || errno == EINTR || errno == EALREADY;
        if (!notYetThere || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace

LocalSocketClientImpl::LocalSocketClientImpl(const std::string &name) : path_(wire::socketPath(name)) { }

bool LocalSocketClientImpl::connect_server()
{
    socket_ = ::socket(AF_UNIX, wire::kSocketType, 0);
    if (socket_ == -1)
        throw std::runtime_error("connect_server:Can't create socket");
    std::printf("Trying to connect...\n");
    try {
        sockaddr_un address;
        const socklen_t length = wire::socketAddress(path_, "connect_server", address);
        if (!connectWithRetry(socket_, address, length))
            throw std::runtime_error("connect_server:Can't connect to socket");
        if (!wire::peerIsSameUser(socket_))
            throw std::runtime_error("connect_server:Socket belongs to another user");
    } catch (...) {
        disconnect();
        throw;
    }
    connected_ = true;
    return true;
}

void LocalSocketClientImpl::send_MessageToServer(const std::string &message)
{
    if (!connected_)
        return;
    if (wire::retryInterrupted([&] { return ::send(socket_, message.data(), message.size(), MSG_NOSIGNAL); })
        == -1)
        throw std::runtime_error("send_MessageToServer:Can't send message to server");
}

std::string LocalSocketClientImpl::receive_MessageFromServer()
{
    std::string reply;
    if (!connected_)
        return reply;
    for (;;) {
        char chunk[wire::kChunkSize] = {};
        const ssize_t received
                = wire::retryInterrupted([&] { return ::recv(socket_, chunk, sizeof(chunk), 0); });
        if (received < 0 && errno == ECONNRESET)
            throw std::runtime_error("receive_MessageFromServer:Broken pipe");
        if (received <= 0)
            break;
        reply.append(chunk, static_cast<std::size_t>(received));
        if (reply.size() > wire::kMaxReplyLength) {
            // The stream no longer tells where a message ends, so the connection is of no further use.
            disconnect();
            throw std::runtime_error("receive_MessageFromServer:Reply is too long");
        }
        if (static_cast<std::size_t>(received) == sizeof(chunk))
            continue;
        int waiting = 0;
        if (::ioctl(socket_, FIONREAD, &waiting) != 0 || waiting <= 0)
            break;
    }
    std::printf("\nCLIENT READ: %d\n", static_cast<int>(reply.size()));
    return reply;
}

void LocalSocketClientImpl::disconnect()
{
    ::close(socket_);
    socket_ = -1;
    connected_ = false;
}

} // namespace tzpipe
