#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The process's main-thread queue, standing in for the desktop system's main dispatch queue. One
// instance per process (this shared library), shared by the host and every plug-in it loads.
//
// The main thread is the thread that loaded this library (the process's first thread) unless a
// program adopts another one. The queue is served only while the main thread runs a ModalLoop (or
// serveUntil); runSync and runAsync may be called from any thread.
class MainThread
{
public:
    static MainThread &instance();

    // Makes the calling thread the main thread (for programs and tests that serve the queue elsewhere).
    void adoptCurrentThread();
    bool isMainThread() const;

    // Runs fn on the main thread and waits until it has finished. An exception thrown by fn (an empty
    // fn throws std::bad_function_call) is thrown again here, on the caller's thread. Called on the
    // main thread it runs fn at once, where waiting for the queue would never end.
    void runSync(std::function<void()> fn);
    // Queues fn for the main thread and returns at once. An exception it throws there is logged.
    void runAsync(std::function<void()> fn);

    // Main thread: runs queued work, waiting for more, until done() is true; work still queued then
    // waits for the next caller. done is checked with the queue's lock held, so whatever makes it
    // true must call wake() afterwards.
    void serveUntil(const std::function<bool()> &done);
    // Wakes serveUntil to check its condition again. Any thread.
    void wake();
    // Called on the main thread before each queued task runs (for logging); empty for none.
    void setTaskObserver(std::function<void()> observer);

private:
    MainThread();
    void post(std::function<void()> work);

    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::function<void()>> mQueue;
    std::function<void()> mObserver;
    std::thread::id mMainId;
};

} // namespace platform
