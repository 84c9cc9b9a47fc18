/*
 * Passes each function to the platform's main-thread queue: its synchronous call when sync is set,
 * its asynchronous one otherwise.
 */
#include "plugin/mac/platformthreadqueue.h"

#include "platform/mainthread.h"

namespace plugin {

void PlatformThreadQueue::Run(const std::function<void()> &fn, bool sync)
{
    if (sync)
        platform::MainThread::instance().runSync(fn);
    else
        platform::MainThread::instance().runAsync(fn);
}

} // namespace plugin
