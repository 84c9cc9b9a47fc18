#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

namespace platform {

// Stands in for the desktop workspace's lookup of running applications by process id.
//
// Every process that launchApplication starts is watched: a detached reaper thread waits for its exit
// and records it here, so no zombie is left and a reaped process id, which the system may hand out
// again, is never looked up with a signal. Other process ids are looked up in the system's process
// table. All methods are safe on any thread; the registry lives until the process exits.
class ProcessRegistry
{
public:
    static ProcessRegistry &instance();

    // Starts reaping pid, a child of this process that nothing else waits for.
    void watch(int pid);
    bool isRunning(int pid);
    // True once pid is no longer running; false when the time-out passed first.
    bool waitForExit(int pid, std::chrono::milliseconds timeout);

private:
    ProcessRegistry() = default;
    void reap(int pid);
    bool isRunningLocked(int pid) const;

    std::mutex mutex_;
    std::condition_variable exited_;
    std::unordered_map<int, bool> watched_; // process id -> still running
};

} // namespace platform
