#include "platform/modalloop.h"

#include "platform/mainthread.h"

namespace platform {

void ModalLoop::run()
{
    MainThread::instance().serveUntil([this] { return mStopped.load(); });
}

void ModalLoop::stop()
{
    if (mStopped.exchange(true))
        return;
    MainThread::instance().wake();
}

} // namespace platform
