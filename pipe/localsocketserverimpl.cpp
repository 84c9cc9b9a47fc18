#include "localsocketserverimpl.h"

#include "clientexited.h"
#include "platform/processregistry.h"
#include "wirerules.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tzpipe {

namespace {

bool applicationRuns(const int *childPid)
{
    return platform::ProcessRegistry::instance().isRunning(*childPid);
}

} // namespace

LocalSocketServerImpl::LocalSocketServerImpl(const std::string &name, IServerCallback *callback)
    : path_(wire::socketPath(name)), callback_(callback)
{ }

LocalSocketServerImpl::~LocalSocketServerImpl()
{
    if (listener_ != -1)
        ::close(listener_);
    removeSocketFile();
}

void LocalSocketServerImpl::connect(const int *childPid)
{
    childPid_ = childPid;
    listenAtPath();
    acceptApplication();
    try {
        serve();
    } catch (...) {
        // The client's pending read must end with the end of the stream, whatever ended the run.
        closeConnection();
        throw;
    }
}

void LocalSocketServerImpl::listenAtPath()
{
    listener_ = ::socket(AF_UNIX, wire::kSocketType, 0);
    if (listener_ == -1)
        throw std::runtime_error("connect:Can't create socket");
    // The time-out lets the waiting notice that the application has gone.
    timeval timeout { 1, 0 };
    if (setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) != 0)
        throw std::runtime_error("setsockopt failed");
    sockaddr_un address;
    const socklen_t length = wire::socketAddress(path_, "connect", address);
    ::unlink(path_.c_str());
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0)
        throw std::runtime_error("connect:Can't bind socket");
    struct stat bound;
    if (::lstat(path_.c_str(), &bound) == 0)
        socketFile_ = platform::FileIdentity::of(bound);
    // Only our own user may connect; chmod rather than umask, which would change the whole host process.
    if (::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw std::runtime_error("connect:Can't bind socket");
    if (::listen(listener_, 1) != 0)
        throw std::runtime_error("connect:Can't listen socket");
}

void LocalSocketServerImpl::acceptApplication()
{
    for (;;) {
        // poll() rather than select(): in a host with many open files the socket's number may lie
        // beyond what a select() set can hold.
        pollfd readable { listener_, POLLIN, 0 };
        const int result = ::poll(&readable, 1, 1000);
        if (result < 0) {
            const int error = errno;
            std::printf("WARNING: error is: %d, %d\n", error, result);
            if (error == EINTR)
                continue;
            throw std::runtime_error("Select not work");
        }
        if (result == 0) {
            if (!applicationRuns(childPid_))
                throw client_exited();
            continue;
        }
        connection_ = wire::retryInterrupted(
                [this] { return ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); });
        if (connection_ == -1)
            throw std::runtime_error("connect:Can't accept connection");
        if (wire::peerIsSameUser(connection_))
            break;
        std::printf("WARNING: refused a connection from another user\n");
        closeConnection();
    }
    // Reads on the connection wait as long as the user takes: the listener's time-out is not for them.
    timeval none { 0, 0 };
    if (setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &none, sizeof(none)) != 0) {
        closeConnection();
        throw std::runtime_error("setsockopt failed");
    }
}

void LocalSocketServerImpl::serve()
{
    buffer_.clear();
    char chunk[wire::kChunkSize];
    for (;;) {
        const ssize_t received
                = wire::retryInterrupted([&] { return ::recv(connection_, chunk, sizeof(chunk), 0); });
        if (received > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(received));
            if (static_cast<std::size_t>(received) == sizeof(chunk))
                continue;
            handleMessage();
            buffer_.clear();
        } else if (received < 0 && errno != ECONNRESET) {
            throw std::runtime_error("connect:Can't recv connection");
        } else {
            // The end of the stream. An application that ended with our reply still unread shows
            // here once as a reset connection, and from then on as the end of the stream.
            if (!applicationRuns(childPid_))
                throw client_exited();
            std::printf("\nRECV CONTINUE");
            // The application closed its end but still runs: look again shortly, without spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void LocalSocketServerImpl::handleMessage()
{
    const std::string marker = wire::kEndMarker;
    if (buffer_.compare(0, marker.size(), marker) == 0) {
        closeConnection();
        throw client_exited();
    }
    std::string reply = callback_->OnMessage(buffer_);
    if (reply.empty())
        reply = wire::kEmptyReplyMarker;
    const ssize_t sent = wire::retryInterrupted(
            [&] { return ::send(connection_, reply.data(), reply.size(), MSG_NOSIGNAL); });
    // An application that has gone before our reply is the end of the stream, as on the reading side:
    // the next read finds it.
    if (sent == -1 && errno != EPIPE && errno != ECONNRESET)
        throw std::runtime_error("connect:Can't send reply to server");
}

// Nothing needs the socket file once the run has ended, and every run makes a new one: left behind,
// they would pile up in /tmp.
void LocalSocketServerImpl::removeSocketFile()
{
    struct stat now;
    if (socketFile_ && ::lstat(path_.c_str(), &now) == 0 && S_ISSOCK(now.st_mode)
        && platform::FileIdentity::of(now) == *socketFile_)
        ::unlink(path_.c_str());
    socketFile_.reset();
}

void LocalSocketServerImpl::closeConnection()
{
    if (connection_ != -1) {
        ::close(connection_);
        connection_ = -1;
    }
}

} // namespace tzpipe
