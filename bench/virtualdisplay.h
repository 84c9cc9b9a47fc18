#pragma once

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) that picks a free display number itself and reports it through a pipe
// (-displayfd), so runs never race for a number. Ended by its pid when the object goes. One thread.
class VirtualDisplay
{
public:
    // Throws std::runtime_error when the server does not start or report its display in time.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // The value for DISPLAY, e.g. ":5".
    const std::string &name() const { return m_name; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};
