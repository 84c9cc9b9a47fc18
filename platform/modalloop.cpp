#include "platform/modalloop.h"

#include "platform/mainthread.h"

#include <stdexcept>

namespace platform {

void ModalLoop::run()
{
    // Served elsewhere, the main thread's work would run on the wrong thread.
    if (!MainThread::instance().isMainThread())
        throw std::logic_error("The modal loop runs on the main thread only");
    MainThread::instance().serveUntil([this] { return mStopped.load(); });
}

void ModalLoop::stop()
{
    if (mStopped.exchange(true))
        return;
    MainThread::instance().wake();
}

} // namespace platform
