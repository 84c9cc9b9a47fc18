// One request and its reply through the pipe (ServerConnection::request against LocalSocketServerImpl
// with a trivial callback, in two processes), against a bare AF_UNIX stream ping-pong of the same sizes
// measured in the same run. Standard output goes to /dev/null in both, as the pipe writes a line per
// reply. Prints p50 and p99 of each and their ratios.
#include "pipe/clientexited.h"
#include "pipe/localsocketserverimpl.h"
#include "pipe/serverconnection.h"
#include "quietoutput.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// About the sizes of a serialised parameters request and its response.
const std::string kRequest(30, 'q');
const std::string kReply(24, 'r');

using Clock = std::chrono::steady_clock;

// Answers every message with kReply without reading it, so the server does almost no work of its
// own.
class TrivialCallback : public tzpipe::IServerCallback
{
public:
    std::string OnMessage(const std::string &) override { return kReply; }
};

// Loops because a stream recv may return fewer bytes than asked; returns false on end of stream
// (0) or error (negative), which is how the echo child notices that the parent has closed its end.
bool receiveExactly(int fd, char *buffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, buffer + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// The child answers each complete request with kReply until the parent closes its socket; the
// parent times each send together with the full receive of the reply.
std::vector<double> rawRoundTrips(int count)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        throw std::runtime_error("socketpair failed");
    const pid_t child = ::fork();
    if (child == 0) {
        QuietOutput quiet;
        ::close(pair[0]);
        char request[64];
        while (receiveExactly(pair[1], request, kRequest.size()))
            ::send(pair[1], kReply.data(), kReply.size(), MSG_NOSIGNAL);
        _exit(0);
    }
    ::close(pair[1]);
    std::vector<double> micros;
    {
        QuietOutput quiet;
        char reply[64];
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            ::send(pair[0], kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
            receiveExactly(pair[0], reply, kReply.size());
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    ::close(pair[0]);
    ::waitpid(child, nullptr, 0);
    return micros;
}

std::vector<double> pipeRoundTrips(int count)
{
    // The pid in the name keeps two runs at once from using the same server name.
    const std::string name = "velumo_bench_" + std::to_string(::getpid());
    const int parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        QuietOutput quiet;
        TrivialCallback callback;
        tzpipe::LocalSocketServerImpl server(name, &callback);
        try {
            // A client_exited exception ends the child with status 0; any other exception is
            // printed to standard error and ends it with status 1.
            server.connect(&parent);
        } catch (const tzpipe::client_exited &) {
            _exit(0);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "server: %s\n", error.what());
        }
        _exit(1);
    }
    std::vector<double> micros;
    {
        QuietOutput quiet;
        std::unique_ptr<tzpipe::IServerConnection> connection(tzpipe::CreateServerConnection(name));
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            connection->request(kRequest);
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        // Sent after the timed loop, so it is not counted in the round trips.
        connection->request("#!child:close");
    }
    ::waitpid(child, nullptr, 0);
    ::unlink(("/tmp/" + name).c_str());
    return micros;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Picks by index floor(fraction * (n - 1)) from the sorted copy: for 20000 values, 0.99 gives
    // index 19799 and 0.5 gives 9999. The vector must not be empty.
    return values[static_cast<std::size_t>(fraction * (values.size() - 1))];
}

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 50 : 20000;
    // Its results are discarded; only the run that follows is measured.
    rawRoundTrips(count / 10); // warm-up
    const std::vector<double> raw = rawRoundTrips(count);
    const std::vector<double> pipe = pipeRoundTrips(count);
    const double rawP50 = percentile(raw, 0.5), rawP99 = percentile(raw, 0.99);
    const double pipeP50 = percentile(pipe, 0.5), pipeP99 = percentile(pipe, 0.99);
    std::printf("round trips: %d, request %zu bytes, reply %zu bytes\n", count, kRequest.size(),
                kReply.size());
    std::printf("raw AF_UNIX    p50 %8.2f us  p99 %8.2f us\n", rawP50, rawP99);
    std::printf("pipe request   p50 %8.2f us  p99 %8.2f us\n", pipeP50, pipeP99);
    std::printf("ratio pipe/raw p50 %8.2f     p99 %8.2f     (goal: p50 <= 1.5, p99 <= 2)\n", pipeP50 / rawP50,
                pipeP99 / rawP99);
    return 0;
}
