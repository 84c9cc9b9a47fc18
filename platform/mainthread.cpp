/*
 * A queue of tasks run on one designated main thread. Other threads post work, and the main thread
 * runs it in serveUntil. runSync blocks its caller until the task has run and passes back any
 * exception. The main thread's id starts as the loading thread's and adoptCurrentThread can
 * replace it. mMutex guards the id, the queue and the observer, and mChanged wakes serveUntil when
 * a task is posted or wake() is called.
 */
#include "platform/mainthread.h"

#include <exception>
#include <iostream>
#include <memory>

namespace platform {

namespace {
// Initialised while the library is loaded, so on the thread that loads it: the process's first.
const std::thread::id gLoadingThread = std::this_thread::get_id();
} // namespace

MainThread &MainThread::instance()
{
    // The function-local static is built on first use.
    static MainThread queue;
    return queue;
}

MainThread::MainThread() : mMainId(gLoadingThread) { }

void MainThread::adoptCurrentThread()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mMainId = std::this_thread::get_id();
}

bool MainThread::isMainThread() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mMainId == std::this_thread::get_id();
}

void MainThread::runSync(std::function<void()> fn)
{
    // On the main thread the task runs directly: waiting for a queue that only this thread serves
    // would never finish.
    if (isMainThread()) {
        fn();
        return;
    }
    // Shared with the task, which may still hold it for a moment after the caller has gone on.
    struct Completion
    {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::exception_ptr failure;
    };
    auto completion = std::make_shared<Completion>();
    // fn is captured by reference because the caller does not return until the task has set done.
    post([completion, &fn] {
        std::exception_ptr failure;
        try {
            fn();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(completion->mutex);
        completion->failure = failure;
        completion->done = true;
        completion->finished.notify_all();
    });
    std::unique_lock<std::mutex> lock(completion->mutex);
    // The predicate covers spurious wakeups and a task that finished before the wait began.
    completion->finished.wait(lock, [&] { return completion->done; });
    if (completion->failure)
        std::rethrow_exception(completion->failure);
}

void MainThread::runAsync(std::function<void()> fn)
{
    // No caller waits for an asynchronous task, so its exceptions are logged instead of passed on.
    post([fn = std::move(fn)] {
        try {
            fn();
        } catch (const std::exception &e) {
            std::cerr << "Main-thread task failed: " << e.what() << std::endl;
        } catch (...) {
            std::cerr << "Main-thread task failed with an unknown exception" << std::endl;
        }
    });
}

void MainThread::post(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue.push_back(std::move(work));
    mChanged.notify_all();
}

void MainThread::serveUntil(const std::function<bool()> &done)
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        // done() is evaluated under mMutex. Whoever makes it true must call wake() or post() so
        // that the wait checks it again. Once done, the tasks still queued stay unrun.
        mChanged.wait(lock, [&] { return !mQueue.empty() || done(); });
        if (done())
            return;
        std::function<void()> work = std::move(mQueue.front());
        mQueue.pop_front();
        // The observer is copied so that it runs without the lock, once before each task.
        const std::function<void()> observer = mObserver;
        lock.unlock();
        if (observer)
            observer();
        work();
        // Whatever the task holds is released before the lock is taken again: a destructor may
        // reach this queue.
        work = nullptr;
        // The lock is taken again before the next wait, which must check the queue under mMutex.
        lock.lock();
    }
}

void MainThread::setTaskObserver(std::function<void()> observer)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mObserver = std::move(observer);
}

void MainThread::wake()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mChanged.notify_all();
}

} // namespace platform
