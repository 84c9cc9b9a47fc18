#pragma once

namespace plugin {

// The application-modal loop that holds the host's main thread during a label run, while the
// main-thread queue keeps being served. Run is called on the main thread; Stop from any hop that
// runs there.
class ModalWindow
{
public:
    virtual ~ModalWindow() = default;
    // Enters the modal loop and returns when it is stopped; returns at once when already stopped.
    virtual void Run() = 0;
    // The first call ends the loop (or makes a later Run return at once); later calls do nothing.
    virtual void Stop() = 0;
};

} // namespace plugin
