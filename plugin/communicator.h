#pragma once

#include "pipe/iservercallback.h"
#include "plugin/threadqueue.h"

#include <functional>
#include <memory>
#include <string>

namespace plugin {

class LabelEnvelope;

// One label run's conversation with the application. run() starts a detached worker thread that
// launches the application, serves its pipe and, when the run ends, shows any error and calls the
// on-finish function; every request is handled on the host's main thread through a synchronous hop.
//
// Threads: construction, SetOnFinish, run and destruction on the host's main thread; OnMessage on the
// worker. The owner destroys the object only after the on-finish function has run (it stops the
// run's modal loop), which is the worker's last use of it.
class Communicator : public tzpipe::IServerCallback
{
public:
    explicit Communicator(LabelEnvelope *envelope);

    void SetOnFinish(std::function<void()> onFinish);
    // Starts the worker and returns at once; std::system_error when the system refuses a thread.
    void run();

    // Worker: the reply to one request, computed on the main thread. An error there is thrown again
    // here and ends the run.
    std::string OnMessage(const std::string &message) override;

private:
    void Serve();

    std::shared_ptr<ThreadQueue> m_queue;
    std::function<void()> m_onFinish;
    LabelEnvelope *m_envelope;
};

} // namespace plugin
