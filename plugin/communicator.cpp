#include "plugin/communicator.h"

#include "plugin/hostsuites.h"
#include "plugin/labelenvelope.h"
#include "plugin/mac/alerts.h"
#include "plugin/mac/findapppath.h"
#include "plugin/mac/platformthreadqueue.h"
#include "plugin/pipename.h"
#include "plugin/requesthandler.h"

#include "pipe/clientexited.h"
#include "pipe/servewithchild.h"

#include <exception>
#include <thread>

namespace plugin {

namespace {

int32_t DocumentRulerUnits(int16_t &units)
{
    return sDocument->GetDocumentRulerUnits(&units);
}

} // namespace

Communicator::Communicator(LabelEnvelope *envelope)
    : m_queue(std::make_shared<PlatformThreadQueue>()), m_envelope(envelope)
{ }

void Communicator::SetOnFinish(std::function<void()> onFinish)
{
    m_onFinish = std::move(onFinish);
}

void Communicator::run()
{
    std::thread([this] { Serve(); }).detach();
}

std::string Communicator::OnMessage(const std::string &message)
{
    std::string reply;
    std::exception_ptr error;
    // Nothing may unwind through the main-thread queue: whatever the handling throws is carried back
    // and thrown again on this thread.
    m_queue->Run(
            [this, &message, &reply, &error] {
                try {
                    reply = RequestHandler(*m_envelope, DocumentRulerUnits).HandleMessage(message);
                } catch (...) {
                    error = std::current_exception();
                }
            },
            true);
    if (error)
        std::rethrow_exception(error);
    return reply;
}

void Communicator::Serve()
{
    // The queue and the on-finish function are held here, so that the hops below never reach into
    // an object that the main thread is already destroying.
    const std::shared_ptr<ThreadQueue> queue = m_queue;
    const std::function<void()> onFinish = m_onFinish;

    std::string error;
    try {
        tzpipe::ServeWithChild(FindAppPath(), MakePipeName(), this);
    } catch (const tzpipe::client_exited &) {
    } catch (const std::exception &e) {
        error = e.what();
    } catch (...) {
        error = "Unknown error";
    }
    if (!error.empty())
        queue->Run([error] { ShowAlert("Error running Velumo plugin", error); }, true);
    if (onFinish)
        queue->Run(onFinish, true);
}

} // namespace plugin
