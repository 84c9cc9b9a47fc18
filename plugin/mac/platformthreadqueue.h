#pragma once

#include "plugin/threadqueue.h"

namespace plugin {

// The thread queue over our platform's main-thread queue, which the host's main thread serves while
// it waits in a label run's modal loop. Any thread.
class PlatformThreadQueue : public ThreadQueue
{
public:
    void Run(const std::function<void()> &fn, bool sync) override;
};

} // namespace plugin
