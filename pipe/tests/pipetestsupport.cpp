/*
 * Helpers for the pipe tests. Servers run on their own threads, and the test reads how each run
 * ended as text. serveInThread gives the server this process's own id, so the application never
 * looks gone and serving ends only at the end marker or on an error. Other helpers make random
 * pipe names, record messages across threads and redirect standard output.
 */
#include "pipetestsupport.h"

#include "pipe/clientexited.h"
#include "pipe/localsocketserverimpl.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <unistd.h>

std::string uniquePipeName()
{
    // Seeded once per process; ten letters drawn from 26 give 26^10 possible names.
    static std::mt19937 generator(std::random_device {}());
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string name = "velumo_test_";
    for (int i = 0; i < 10; ++i)
        name += static_cast<char>(letter(generator));
    return name;
}

RecordingCallback::RecordingCallback(std::function<std::string(const std::string &)> reply)
    : reply_(std::move(reply))
{ }

std::string RecordingCallback::OnMessage(const std::string &message)
{
    {
        // The lock covers only the recording, so reply_ runs unlocked and messages() can be called
        // from the test thread while the server thread serves.
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(message);
    }
    return reply_(message);
}

std::vector<std::string> RecordingCallback::messages()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

BoundedRun::BoundedRun(std::function<void()> body)
{
    // The promise is shared so that it stays alive for the thread even after a detached BoundedRun
    // is gone.
    auto ended = std::make_shared<std::promise<std::string>>();
    outcome_ = ended->get_future();
    thread_ = std::thread([ended, body = std::move(body)] {
        try {
            body();
            ended->set_value("returned");
        } catch (const tzpipe::client_exited &) {
            ended->set_value("client_exited");
        } catch (const std::exception &error) {
            ended->set_value(error.what());
        }
    });
}

BoundedRun::~BoundedRun()
{
    // Once outcome() has taken the value the future is no longer valid, and the value was set
    // before the body's thread finished, so join returns promptly. Otherwise it waits up to 10
    // more seconds before giving up on joining.
    if (outcome_.valid() && outcome_.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        thread_.detach(); // the test has already failed and its process ends soon
    else
        thread_.join();
}

std::string BoundedRun::outcome()
{
    if (outcome_.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return "timed out";
    return outcome_.get();
}

std::unique_ptr<BoundedRun> serveInThread(const std::string &name, tzpipe::IServerCallback *callback)
{
    return std::make_unique<BoundedRun>([name, callback] {
        tzpipe::LocalSocketServerImpl server(name, callback);
        const int self = getpid();
        server.connect(&self);
    });
}

CapturedOutput::CapturedOutput(const std::string &path)
{
    // Flushing first sends text that is already buffered to the old destination. The dup keeps the
    // original descriptor 1 so that it can be restored.
    std::fflush(stdout);
    saved_ = ::dup(1);
    if (!std::freopen(path.c_str(), "w", stdout))
        std::perror("capturing standard output");
}

CapturedOutput::~CapturedOutput()
{
    // Flushing first makes the captured text reach the file before descriptor 1 points back to the
    // saved one.
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
}
