#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

// A small X client that watches the root window for top-level windows being mapped, so a benchmark
// sees the moment a window appears on screen. Used on one thread.
class MapWatcher
{
public:
    // Connects to $DISPLAY; throws std::runtime_error when it cannot.
    MapWatcher();
    ~MapWatcher();
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    // Waits for the next top-level window to be mapped and returns it; 0 after timeoutMs.
    xcb_window_t waitForMap(int timeoutMs);
    // The process id its owner gave the window (_NET_WM_PID), or 0.
    pid_t ownerPid(xcb_window_t window);

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};
