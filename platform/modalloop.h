#pragma once

#include <atomic>

namespace platform {

// An application-modal loop, standing in for the desktop system's modal session on a window: while it
// runs, the main thread serves nothing but the main-thread queue. Loops nest. run() is called on the
// main thread; stop() from any thread.
class ModalLoop
{
public:
    // Serves the main-thread queue until stop(); returns at once when already stopped. Throws
    // std::logic_error on another thread.
    void run();
    // The first call ends the loop, or makes a later run() return at once; later calls do nothing.
    void stop();
    bool isStopped() const { return mStopped; }

private:
    std::atomic<bool> mStopped { false };
};

} // namespace platform
