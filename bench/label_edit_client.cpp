// The application's side of bench/label_edit, started by the plug-in with "--pipe=": measures the
// round trips through the pipe and a bare AF_UNIX ping-pong of the same sizes, and writes
// "name p50 p99" lines (microseconds) to the file named by VELUMO_BENCH_RESULTS.

#include "pipe/iserverconnection.h"
#include "quietoutput.h"

#include "messages.pb.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures
{
    double p50;
    double p99;
};

Figures Summary(std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    return { micros[micros.size() / 2], micros[std::size_t(0.99 * double(micros.size() - 1))] };
}

bool ReceiveExactly(int fd, char *buffer, std::size_t size)
{
    for (std::size_t got = 0; got < size;) {
        const ssize_t n = ::recv(fd, buffer + got, size - got, 0);
        if (n <= 0)
            return false;
        got += std::size_t(n);
    }
    return true;
}

// A bare stream ping-pong with a peer process, as the pipe's two ends are: request and reply of the
// given sizes.
Figures RawRoundTrips(int count, std::size_t requestSize, std::size_t replySize)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        throw std::runtime_error("socketpair failed");
    const pid_t peer = ::fork();
    if (peer == 0) {
        ::close(pair[0]);
        std::vector<char> request(requestSize);
        const std::string reply(replySize, 'r');
        while (ReceiveExactly(pair[1], request.data(), requestSize))
            ::send(pair[1], reply.data(), reply.size(), MSG_NOSIGNAL);
        ::_exit(0);
    }
    ::close(pair[1]);
    const std::string request(requestSize, 'q');
    std::vector<char> reply(replySize);
    std::vector<double> micros;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        ::send(pair[0], request.data(), request.size(), MSG_NOSIGNAL);
        ReceiveExactly(pair[0], reply.data(), replySize);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ::close(pair[0]);
    ::waitpid(peer, nullptr, 0);
    return Summary(micros);
}

std::string InfoRequest()
{
    tzpipe::Bottle bottle;
    bottle.mutable_request()->mutable_info();
    return bottle.SerializeAsString();
}

std::string ParamsRequest(double bottom)
{
    tzpipe::Bottle bottle;
    tzpipe::RequestParams *params = bottle.mutable_request()->mutable_params();
    params->set_diametertop(100);
    params->set_diameterbottom(bottom);
    params->set_alignment(tzpipe::Top);
    return bottle.SerializeAsString();
}

// Round trips of the requests (taken in turn) through the pipe; the last reply's size in replySize.
Figures PipeRoundTrips(tzpipe::IServerConnection &pipe, int count, const std::vector<std::string> &requests,
                       std::size_t &replySize)
{
    std::vector<double> micros;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        replySize = pipe.request(requests[std::size_t(i) % requests.size()]).size();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return Summary(micros);
}

int Measure(const std::string &pipeName)
{
    const int count = std::atoi(std::getenv("VELUMO_BENCH_COUNT"));
    std::ofstream results(std::getenv("VELUMO_BENCH_RESULTS"));
    QuietOutput quiet;
    std::unique_ptr<tzpipe::IServerConnection> pipe(tzpipe::CreateServerConnection(pipeName));
    // Two diameters in turn, so that every request rebuilds and places the mesh anew.
    const std::vector<std::string> params = { ParamsRequest(60), ParamsRequest(61) };
    const std::vector<std::string> info = { InfoRequest() };
    std::size_t paramsReply = 0;
    std::size_t infoReply = 0;
    PipeRoundTrips(*pipe, count / 10 + 1, params, paramsReply);
    const Figures paramsFigures = PipeRoundTrips(*pipe, count, params, paramsReply);
    const Figures infoFigures = PipeRoundTrips(*pipe, count, info, infoReply);

    RawRoundTrips(count / 10 + 1, params[0].size(), paramsReply);
    const Figures rawParams = RawRoundTrips(count, params[0].size(), paramsReply);
    const Figures rawInfo = RawRoundTrips(count, info[0].size(), infoReply);
    results << "RequestParams " << paramsFigures.p50 << " " << paramsFigures.p99 << "\n"
            << "RequestInfo " << infoFigures.p50 << " " << infoFigures.p99 << "\n"
            << "raw-params " << rawParams.p50 << " " << rawParams.p99 << "\n"
            << "raw-info " << rawInfo.p50 << " " << rawInfo.p99 << "\n"
            << "sizes " << params[0].size() << " " << paramsReply << " " << info[0].size() << " " << infoReply
            << "\n";
    results.close();
    // The run ends here: the host reads the figures as soon as the command returns.
    pipe->request("#!child:close");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string prefix = "--pipe=";
    if (argc != 2 || std::string(argv[1]).rfind(prefix, 0) != 0 || !std::getenv("VELUMO_BENCH_RESULTS")
        || !std::getenv("VELUMO_BENCH_COUNT"))
        return 2;
    try {
        return Measure(std::string(argv[1]).substr(prefix.size()));
    } catch (const std::exception &) {
        return 1;
    }
}
