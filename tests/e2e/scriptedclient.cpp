// A stand-in for the application in a label run: connects to the plug-in's pipe named by "--pipe=",
// plays the steps of VELUMO_CLIENT_SCRIPT (separated by ';') and appends what it got back to the
// file VELUMO_CLIENT_LOG, one line per step:
//
//   info                      RequestInfo        -> "info <width> <height> <unit> <multiplier>"
//   params <top> <bottom> <a> RequestParams      -> "params <flat> <overlaps> <circumference> <error>"
//   done <0|1>                RequestDone        -> "done"
//   garbage <n>               n random bytes (seed VELUMO_CLIENT_SEED) -> "reply <bytes>"
//   close                     the end marker     -> "closed"
//   sleep <ms>                waits
//   die                       kills itself
//   hangup <ms>               closes the connection without the end marker, as an application that
//                             crashed or lost its display, and runs on for ms -> "hung up"; the
//                             script ends there
//   vanish                    as the first step: kills itself before it connects
//
// When the script ends without "close" the program just exits.

#include "pipe/iserverconnection.h"

#include "messages.pb.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string Env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Closes every socket the process holds: the connection keeps its own open until the process ends.
void CloseSockets()
{
    for (int fd = 3; fd < 1024; ++fd) {
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode))
            ::close(fd);
    }
}

std::string Ask(tzpipe::IServerConnection &pipe, const tzpipe::Bottle_Request &request)
{
    tzpipe::Bottle bottle;
    *bottle.mutable_request() = request;
    return pipe.request(bottle.SerializePartialAsString());
}

std::string Step(tzpipe::IServerConnection &pipe, const std::string &step, std::mt19937 &random)
{
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    std::ostringstream out;
    tzpipe::Bottle reply;
    if (verb == "info") {
        tzpipe::Bottle_Request request;
        request.mutable_info();
        reply.ParseFromString(Ask(pipe, request));
        const tzpipe::ResponseInfo &info = reply.response().info();
        out << "info " << info.labelwidth() << " " << info.labelheight() << " " << info.unitname() << " "
            << info.unitmultiplier();
    } else if (verb == "params") {
        double top = 0, bottom = 0;
        int alignment = 0;
        words >> top >> bottom >> alignment;
        tzpipe::Bottle_Request request;
        request.mutable_params()->set_diametertop(top);
        request.mutable_params()->set_diameterbottom(bottom);
        request.mutable_params()->set_alignment(tzpipe::eAlignment(alignment));
        reply.ParseFromString(Ask(pipe, request));
        const tzpipe::ResponseParams &verdict = reply.response().params();
        out << "params " << verdict.flat() << " " << verdict.overlaps() << " " << verdict.circumference()
            << " " << verdict.error();
    } else if (verb == "done") {
        int accept = 0;
        words >> accept;
        tzpipe::Bottle_Request request;
        request.mutable_done()->set_accept(accept != 0);
        reply.ParseFromString(Ask(pipe, request));
        out << "done";
    } else if (verb == "garbage") {
        std::size_t length = 0;
        words >> length;
        std::string bytes(length, '\0');
        for (char &byte : bytes)
            byte = char(random() & 0xFF);
        out << "reply " << pipe.request(bytes).size();
    } else if (verb == "close") {
        pipe.request("#!child:close");
        out << "closed";
    } else if (verb == "sleep") {
        int ms = 0;
        words >> ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        out << "slept";
    } else if (verb == "die") {
        std::raise(SIGKILL);
    }
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string prefix = "--pipe=";
    if (argc != 2 || std::string(argv[1]).rfind(prefix, 0) != 0)
        return 2;
    std::ofstream log(Env("VELUMO_CLIENT_LOG"), std::ios::app);
    log << "pid " << getpid() << std::endl;
    std::mt19937 random(unsigned(std::atoi(Env("VELUMO_CLIENT_SEED").c_str())));
    if (Env("VELUMO_CLIENT_SCRIPT").rfind("vanish", 0) == 0)
        std::raise(SIGKILL);
    try {
        std::unique_ptr<tzpipe::IServerConnection> pipe(
                tzpipe::CreateServerConnection(std::string(argv[1]).substr(prefix.size())));
        std::istringstream script(Env("VELUMO_CLIENT_SCRIPT"));
        for (std::string step; std::getline(script, step, ';');) {
            if (step.rfind("hangup", 0) == 0) {
                CloseSockets();
                std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(step.c_str() + 6)));
                log << "hung up" << std::endl;
                break;
            }
            if (!step.empty())
                log << Step(*pipe, step, random) << std::endl;
        }
    } catch (const std::exception &e) {
        log << "error " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
