// A stand-in peer for the pipe's tests, run as a separate process.
//
//   --pipe=<name>   the application's side: connects and plays the script in VELUMO_PIPE_SCRIPT, one
//                   message per line. "@exit" ends the process at once, "@die" ends it without closing
//                   anything, "@unread <message>" sends the message and ends the same way once the reply
//                   has arrived, unread, "@send <message>" sends it and ends at once, "@close" closes the
//                   connection and stays a little before ending. Replies go to the file
//                   VELUMO_PIPE_TRANSCRIPT, one per line, when that is set.
//   --serve=<name>  the plug-in's side: serves until the end marker, answering "echo:" + message.
//   --raw=<name>    connects without any check, sends "hello" and exits with 0 when the server closed
//                   the connection without answering, 1 otherwise.
// Exits with 2 and the error's text on standard error when an exception ends it.
#include "pipe/clientexited.h"
#include "pipe/localsocketserverimpl.h"
#include "pipe/serverconnection.h"
#include "pipe/wirerules.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class Echo : public tzpipe::IServerCallback
{
public:
    std::string OnMessage(const std::string &message) override { return "echo:" + message; }
};

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::vector<int> socketDescriptors()
{
    std::vector<int> sockets;
    for (int fd = 3; fd < 64; ++fd) {
        struct stat status;
        if (::fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode))
            sockets.push_back(fd);
    }
    return sockets;
}

// The client keeps its socket until the process ends; closing it early plays an application that
// hung up but still runs.
void closeSockets()
{
    for (int fd : socketDescriptors())
        ::close(fd);
}

// Waits, within a generous bound, until a reply has arrived on the client's socket.
void waitForReply()
{
    for (int fd : socketDescriptors()) {
        pollfd readable { fd, POLLIN, 0 };
        ::poll(&readable, 1, 10000);
    }
}

int playScript(const std::string &name)
{
    std::istringstream script(environment("VELUMO_PIPE_SCRIPT"));
    std::string line;
    std::unique_ptr<tzpipe::ServerConnection> connection;
    std::ofstream transcript;
    if (!environment("VELUMO_PIPE_TRANSCRIPT").empty())
        transcript.open(environment("VELUMO_PIPE_TRANSCRIPT"));
    while (std::getline(script, line)) {
        if (line == "@exit")
            return 0;
        if (!connection) {
            connection = std::make_unique<tzpipe::ServerConnection>(name);
            connection->client().connect_server();
        }
        if (line == "@die")
            _exit(3);
        if (line.rfind("@unread ", 0) == 0) {
            connection->client().send_MessageToServer(line.substr(8));
            waitForReply();
            _exit(3);
        }
        if (line.rfind("@send ", 0) == 0) {
            connection->client().send_MessageToServer(line.substr(6));
            _exit(3);
        }
        if (line == "@close") {
            closeSockets();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return 0;
        }
        transcript << connection->request(line) << '\n' << std::flush;
    }
    return 0;
}

int serve(const std::string &name)
{
    Echo echo;
    tzpipe::LocalSocketServerImpl server(name, &echo);
    const int self = getpid();
    try {
        server.connect(&self);
    } catch (const tzpipe::client_exited &) {
        return 0;
    }
    return 1;
}

int rawExchange(const std::string &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address;
    const socklen_t length = tzpipe::wire::socketAddress(tzpipe::wire::socketPath(name), "raw", address);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0) {
        std::perror("raw connect");
        return 1;
    }
    ::send(fd, "hello", 5, MSG_NOSIGNAL);
    char reply[64];
    const ssize_t received = ::recv(fd, reply, sizeof(reply), 0);
    const bool closedUnread = received < 0 && errno == ECONNRESET; // closed before reading the hello
    ::close(fd);
    return received == 0 || closedUnread ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string argument = argc > 1 ? argv[1] : "";
    const auto value = [&argument](const std::string &option) {
        return argument.compare(0, option.size(), option) == 0 ? argument.substr(option.size()) : "";
    };
    try {
        if (!value("--pipe=").empty())
            return playScript(value("--pipe="));
        if (!value("--serve=").empty())
            return serve(value("--serve="));
        if (!value("--raw=").empty())
            return rawExchange(value("--raw="));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    std::fprintf(stderr, "usage: pipepeer --pipe=<name> | --serve=<name> | --raw=<name>\n");
    return 2;
}
