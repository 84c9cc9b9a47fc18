#pragma once

#include <functional>

namespace plugin {

// Runs work on the host's main thread, where every host call must happen. Called from any thread.
class ThreadQueue
{
public:
    virtual ~ThreadQueue() = default;
    // Runs fn on the main thread. With sync the caller waits until fn has finished; otherwise it
    // returns at once. fn is copied, so the caller's copy may go away immediately. An empty fn
    // throws std::bad_function_call on the main thread.
    virtual void Run(const std::function<void()> &fn, bool sync) = 0;
};

} // namespace plugin
