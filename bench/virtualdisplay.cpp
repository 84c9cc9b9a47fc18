/*
 * Starts Xvfb with posix_spawnp, with a pipe's write end as its descriptor 3 and its standard
 * streams on /dev/null, then reads the display number it writes to that pipe and keeps ":" plus
 * that number as the name. If the server cannot be spawned, ends before writing a full line, or
 * stays silent for kStartTimeoutMs, the constructor ends it, reaps it and throws. The destructor
 * sends SIGTERM and waits for it, retrying the wait when a signal interrupts it.
 */
#include "virtualdisplay.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// Generous: a loaded machine may take seconds to start a server.
constexpr int kStartTimeoutMs = 30000;

// Reads the display number line the server writes once it accepts clients.
std::string readDisplayNumber(int fd)
{
    std::string number;
    // The time-out applies to each wait for data, not to the whole read, so a server that writes
    // slowly may take longer in total.
    pollfd watch { fd, POLLIN, 0 };
    while (number.empty() || number.back() != '\n') {
        if (::poll(&watch, 1, kStartTimeoutMs) <= 0)
            throw std::runtime_error("Xvfb did not report its display");
        char chunk[16];
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count <= 0)
            throw std::runtime_error("Xvfb ended before reporting its display");
        number.append(chunk, std::size_t(count));
    }
    // Drops the newline: "5\n" gives "5".
    number.pop_back();
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int report[2];
    // O_CLOEXEC keeps both pipe ends out of the spawned server, except for the copy made by dup2
    // onto descriptor 3, which does not keep the flag.
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<const char *> argv { "Xvfb",         "-displayfd", "3",   "-screen", "0",
                                     "1280x1024x24", "-nolisten",  "tcp", nullptr };
    const int error
            = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char **>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    // The parent's write end was closed just before, so a read sees end of file once Xvfb ends
    // without writing.
    if (error != 0) {
        ::close(report[0]);
        throw std::runtime_error("cannot start Xvfb");
    }
    try {
        m_name = ":" + readDisplayNumber(report[0]);
    } catch (...) {
        ::close(report[0]);
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        throw;
    }
    ::close(report[0]);
}

VirtualDisplay::~VirtualDisplay()
{
    ::kill(m_pid, SIGTERM);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
}
