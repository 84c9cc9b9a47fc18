/*
 * Each watched child gets a detached reaper thread, which blocks in waitpid, then sets the pid's
 * map entry to false and notifies waiters; pids not in the map are probed with signal 0.
 */
#include "platform/processregistry.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace platform {

ProcessRegistry &ProcessRegistry::instance()
{
    // Never destroyed: detached reaper threads may still report after static destruction began.
    static ProcessRegistry *registry = new ProcessRegistry;
    return *registry;
}

void ProcessRegistry::watch(int pid)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set before the reaper exists, so the reaper's later false can never be overwritten by
        // this true.
        watched_[pid] = true;
    }
    std::thread([this, pid] { reap(pid); }).detach();
}

bool ProcessRegistry::isRunning(int pid)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return isRunningLocked(pid);
}

bool ProcessRegistry::waitForExit(int pid, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    while (isRunningLocked(pid)) {
        // Processes that are not ours report no exit, so their state is looked at again now and then.
        const auto slice
                = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(50));
        // An early wake-up just loops to check again; only a time-out at the deadline ends the
        // wait, after one last look.
        if (exited_.wait_until(lock, slice) == std::cv_status::timeout && slice >= deadline)
            return !isRunningLocked(pid);
    }
    return true;
}

void ProcessRegistry::reap(int pid)
{
    int status = 0;
    // Retries when a signal interrupts waitpid; any other result, failure included, counts as an
    // exit.
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) { }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        watched_[pid] = false;
    }
    exited_.notify_all();
}

bool ProcessRegistry::isRunningLocked(int pid) const
{
    const auto found = watched_.find(pid);
    if (found != watched_.end())
        return found->second;
    if (pid <= 0)
        return false;
    // EPERM means the process exists but signalling it is not permitted, so it counts as running.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace platform
