// How long a person waits for the label window: from the host's menu command until the
// application's window is mapped (it shows only once the label's size and the first verdict are
// in), and the application's peak memory (VmHWM) at that moment. The baseline is a bare Qt Quick
// program showing a form with as many controls, timed from its spawn to its map, measured in the
// same run: same X server, software Qt Quick backend, fonts, window size, and update checks sent to
// a closed port. Prints the medians and `ratio launch` and `ratio memory`.
//
// This program is the host: the newest plug-in build, loaded into the simulated host on a thread of
// its own, starts the build tree's application for every run; the main thread watches the root
// window for the map and then ends the application by its pid, which the host sees as a cancelled
// run. Without a display it runs itself again under xvfb-run.

#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "mapwatcher.h"
#include "quietoutput.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch
{
    double milliseconds;
    long peakKilobytes;
};

long PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The simulated host on its own thread: one label run from the selection each time it is asked.
class HostThread
{
public:
    HostThread() : m_thread([this] { Serve(); })
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready; });
        if (!m_error.empty())
            throw std::runtime_error(m_error);
    }

    ~HostThread()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // Starts a run; returns the moment the menu command was chosen.
    Clock::time_point StartRun()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_requested;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_started == m_requested; });
        return m_commandTime;
    }

    void WaitForRunEnd()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ended == m_requested; });
    }

private:
    void Serve()
    {
        std::unique_ptr<hostsim::SimHost> host;
        try {
            host = std::make_unique<hostsim::SimHost>(25);
            host->loadPlugin(VELUMO_PLUGIN_BUILD);
            if (host->startUp() != 0)
                throw std::runtime_error("The plug-in did not start");
        } catch (const std::exception &error) {
            m_error = error.what();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ready = true;
        }
        m_changed.notify_all();
        if (!m_error.empty())
            return;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stop || m_requested > m_started; });
                if (m_stop)
                    return;
            }
            host->setDocument(hostsim::loadDocument(VELUMO_SAMPLE_DOCUMENT));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_commandTime = Clock::now();
                ++m_started;
            }
            m_changed.notify_all();
            host->chooseMenuItem("Make From Selection...");
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_ended;
            }
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ready = false;
    bool m_stop = false;
    std::string m_error;
    int m_requested = 0;
    int m_started = 0;
    int m_ended = 0;
    Clock::time_point m_commandTime;
    std::thread m_thread;
};

// Waits for the window that the run or program just started, notes the time and the owner's peak
// memory, and ends the owner.
Launch TakeWindow(MapWatcher &watcher, Clock::time_point start)
{
    const xcb_window_t window = watcher.waitForMap(120000);
    if (!window)
        throw std::runtime_error("No window was mapped");
    const double milliseconds = Since(start);
    const pid_t pid = watcher.ownerPid(window);
    if (pid <= 0)
        throw std::runtime_error("The window names no process");
    const long peak = PeakKilobytes(pid);
    ::kill(pid, SIGTERM);
    return { milliseconds, peak };
}

Launch LabelWindow(HostThread &host, MapWatcher &watcher)
{
    const Launch launch = TakeWindow(watcher, host.StartRun());
    host.WaitForRunEnd();
    return launch;
}

Launch BareForm(MapWatcher &watcher)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(VELUMO_BARE_FORM, VELUMO_BARE_FORM, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("Can't start the bare form");
    const Launch launch = TakeWindow(watcher, start);
    ::waitpid(pid, nullptr, 0);
    return launch;
}

void RunUnderXvfb(char **argv)
{
    ::setenv("VELUMO_LAUNCH_XVFB", "1", 1);
    std::vector<const char *> arguments = { "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24" };
    for (char **argument = argv; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    ::execvp("xvfb-run", const_cast<char **>(arguments.data()));
    throw std::runtime_error("There is no display and xvfb-run can't be started");
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
        if (!std::getenv("DISPLAY") && !std::getenv("VELUMO_LAUNCH_XVFB"))
            RunUnderXvfb(argv);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        ::setenv("VELUMO_UPDATE_HOST", "127.0.0.1:9", 1);

        MapWatcher watcher;
        HostThread host;
        const int runs = smoke ? 1 : 7;
        std::vector<double> labelTimes, labelPeaks, bareTimes, barePeaks;
        {
            QuietOutput quiet;
            for (int run = 0; run < runs; ++run) {
                const Launch label = LabelWindow(host, watcher);
                const Launch bare = BareForm(watcher);
                labelTimes.push_back(label.milliseconds);
                labelPeaks.push_back(double(label.peakKilobytes));
                bareTimes.push_back(bare.milliseconds);
                barePeaks.push_back(double(bare.peakKilobytes));
            }
        }
        std::printf("runs: %d each, medians\n", runs);
        std::printf("label window  %8.1f ms  %8.0f kB peak\n", Median(labelTimes), Median(labelPeaks));
        std::printf("bare form     %8.1f ms  %8.0f kB peak\n", Median(bareTimes), Median(barePeaks));
        std::printf("ratio launch %.2f  (goal: <= 1.5)\n", Median(labelTimes) / Median(bareTimes));
        std::printf("ratio memory %.2f  (goal: <= 1.3)\n", Median(labelPeaks) / Median(barePeaks));
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "launch: %s\n", error.what());
        return 1;
    }
}
