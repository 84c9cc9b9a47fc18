#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <sys/types.h>

struct xcb_connection_t;

// A window that appeared on the screen, and when the X server told us.
struct MappedWindow
{
    std::uint32_t window = 0;
    pid_t pid = 0; // from the window's _NET_WM_PID, 0 when it has none
    int width = 0;
    int height = 0;
    std::chrono::steady_clock::time_point when;
};

// A small X client on the root window of a display: it sees every top-level window being mapped
// (SubstructureNotify; there is no window manager, so top-level windows are the root's children)
// and asks a window to close as a window manager does for the close button. Any one thread at a time.
class MapWatcher
{
public:
    // Throws std::runtime_error when the display cannot be reached.
    explicit MapWatcher(const std::string &display);
    ~MapWatcher();
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    // Forgets the events received so far, e.g. those of an earlier run's windows.
    void drain();
    // The next top-level window mapped (pop-ups, which bypass the window manager, are skipped).
    // Throws std::runtime_error when none appears within the time-out.
    MappedWindow waitForMap(std::chrono::milliseconds timeout);
    // Sends WM_DELETE_WINDOW to the window.
    void close(std::uint32_t window);

private:
    std::uint32_t atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_pidAtom = 0;
    std::uint32_t m_protocolsAtom = 0;
    std::uint32_t m_deleteAtom = 0;
};
