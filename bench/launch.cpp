// The label window's launch as a person sees it: from the host's "Make From Selection..." until the
// application's window is mapped (it shows only once the label's size and the first verdict are
// in), and the application's peak memory, against a bare QQuickWidget form of as many controls
// (launch_form) timed from its spawn to its map, in the same run. Both run on a private X server
// with the same Qt Quick backend, fonts, window size and update setting; the median of each wins.
//
// This program is the host: it loads the build's newest plug-in from the build's bundle tree, which
// starts the bundle's application for every run. A small X client on the root window sees the maps;
// after each map the window is closed as a person closes it, and the run ends.

#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "mapwatcher.h"
#include "quietoutput.h"
#include "virtualdisplay.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Generous bounds, so that a loaded machine is slow, never failing.
constexpr auto kMapTimeout = 120s;
constexpr auto kExitTimeout = 30s;

struct Launch
{
    double seconds = 0;
    long peakKiB = 0;
    int width = 0;
    int height = 0;
};

// Private folders, and the settings both programs start with.
void prepareEnvironment(const fs::path &folder, const std::string &display)
{
    const std::pair<const char *, const char *> folders[] = { { "HOME", "home" },
                                                              { "XDG_CONFIG_HOME", "config" },
                                                              { "XDG_RUNTIME_DIR", "runtime" },
                                                              { "TMPDIR", "tmp" } };
    for (const auto &[variable, name] : folders) {
        fs::create_directories(folder / name);
        fs::permissions(folder / name, fs::perms::owner_all);
        ::setenv(variable, (folder / name).c_str(), 1);
    }
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    ::setenv("QT_QUICK_CONTROLS_STYLE", "Default", 1);
    ::setenv("VELUMO_UPDATE_HOST", "127.0.0.1:9", 1);
}

// A file of /proc/<pid>, empty when the process is gone (its files then fail to read, which a
// stream would report by throwing).
std::string procFile(pid_t pid, const char *name)
{
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    if (fd < 0)
        return text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    ::close(fd);
    return text;
}

// The fields of /proc/<pid>/stat after the command name; empty when the process is gone.
std::vector<std::string> statFields(pid_t pid)
{
    const std::string text = procFile(pid, "stat");
    const std::size_t end = text.rfind(')');
    std::vector<std::string> fields;
    if (end == std::string::npos)
        return fields;
    std::istringstream rest(text.substr(end + 1));
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

bool hasEnded(pid_t pid)
{
    const std::vector<std::string> fields = statFields(pid);
    return fields.empty() || fields[0] == "Z" || fields[0] == "X";
}

// User and system time of the process in clock ticks.
long cpuTicks(pid_t pid)
{
    const std::vector<std::string> fields = statFields(pid);
    return fields.size() > 12 ? std::stol(fields[11]) + std::stol(fields[12]) : -1;
}

// Waits until the process has used no processor time for 100 ms (at most 3 s), so that what it does
// right after showing its window (painting, the update check) counts in its peak memory.
void waitUntilQuiet(pid_t pid)
{
    const auto deadline = Clock::now() + 3s;
    long last = cpuTicks(pid);
    int quietSamples = 0;
    while (quietSamples < 2 && Clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        const long now = cpuTicks(pid);
        quietSamples = now == last ? quietSamples + 1 : 0;
        last = now;
    }
}

long peakMemoryKiB(pid_t pid)
{
    std::istringstream status(procFile(pid, "status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("the program ended before its memory was read");
}

// The window's size and the program's peak memory; the process is still running.
Launch measure(const MappedWindow &mapped, pid_t pid)
{
    Launch launch;
    launch.width = mapped.width;
    launch.height = mapped.height;
    waitUntilQuiet(pid);
    launch.peakKiB = peakMemoryKiB(pid);
    return launch;
}

// Waits for the process to end (a child of ours is reaped), killing it when it outstays the bound.
void endProcess(pid_t pid, bool ownChild)
{
    const auto deadline = Clock::now() + kExitTimeout;
    for (;;) {
        if (ownChild ? ::waitpid(pid, nullptr, WNOHANG) == pid : hasEnded(pid))
            return;
        if (Clock::now() > deadline)
            break;
        std::this_thread::sleep_for(10ms);
    }
    std::fprintf(stderr, "launch: process %d did not end when its window closed; killed\n", int(pid));
    ::kill(pid, SIGKILL);
    if (ownChild)
        ::waitpid(pid, nullptr, 0);
}

// The processes this program started (the host's plug-in starts the application), except the display.
std::vector<pid_t> children(pid_t except)
{
    std::vector<pid_t> found;
    DIR *proc = ::opendir("/proc");
    while (dirent *entry = proc ? ::readdir(proc) : nullptr) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        const std::vector<std::string> fields = pid > 0 ? statFields(pid) : std::vector<std::string>();
        if (fields.size() > 1 && std::stol(fields[1]) == ::getpid() && pid != except)
            found.push_back(pid);
    }
    if (proc)
        ::closedir(proc);
    return found;
}

// One label run: the menu command, the window's map, then the window closed as a person closes it.
Launch labelRun(hostsim::SimHost &host, MapWatcher &watcher, pid_t display)
{
    watcher.drain();
    Launch launch;
    pid_t pid = 0;
    Clock::time_point mappedAt;
    std::string failure;
    std::thread person([&] {
        try {
            const MappedWindow mapped = watcher.waitForMap(kMapTimeout);
            mappedAt = mapped.when;
            pid = mapped.pid;
            if (pid <= 0)
                throw std::runtime_error("the window names no process");
            launch = measure(mapped, pid);
            watcher.close(mapped.window);
        } catch (const std::exception &e) {
            failure = e.what();
            for (pid_t child : children(display))
                ::kill(child, SIGKILL);
        }
    });
    const Clock::time_point start = Clock::now();
    const hostsdk::ErrorCode result = host.chooseMenuItem("Make From Selection...");
    person.join();
    if (pid > 0)
        endProcess(pid, false);
    if (!failure.empty())
        throw std::runtime_error("label run: " + failure);
    if (result != hostsdk::kNoError)
        throw std::runtime_error("label run: the command answered " + std::to_string(result));
    launch.seconds = std::chrono::duration<double>(mappedAt - start).count();
    return launch;
}

// One run of the bare form: spawned, mapped, closed.
Launch formRun(MapWatcher &watcher)
{
    watcher.drain();
    const char *argv[] = { VELUMO_BENCH_FORM, nullptr };
    pid_t pid = -1;
    const Clock::time_point start = Clock::now();
    if (::posix_spawn(&pid, VELUMO_BENCH_FORM, nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
        throw std::runtime_error("cannot start the bare form");
    try {
        const MappedWindow mapped = watcher.waitForMap(kMapTimeout);
        Launch launch = measure(mapped, pid);
        launch.seconds = std::chrono::duration<double>(mapped.when - start).count();
        watcher.close(mapped.window);
        endProcess(pid, true);
        return launch;
    } catch (...) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw;
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int run(bool smoke)
{
    const fs::path folder = fs::temp_directory_path() / ("velumo_launch_" + std::to_string(::getpid()));
    VirtualDisplay display;
    prepareEnvironment(folder, display.name());
    MapWatcher watcher(display.name());

    hostsim::SimHost host(25);
    {
        QuietOutput quiet;
        host.loadPlugin(VELUMO_PLUGIN_BUILD);
        if (host.startUp() != 0)
            throw std::runtime_error("The plug-in did not start");
    }
    host.setDocument(hostsim::loadDocument(VELUMO_SAMPLE_DOCUMENT));

    // Warm-up runs first (files in the page cache, font caches written), then the two alternate so
    // that a busy moment of the machine falls on both alike.
    const int runs = smoke ? 1 : 7;
    std::vector<Launch> label, form;
    for (int i = smoke ? 0 : -1; i < runs; ++i) {
        QuietOutput quiet;
        const Launch oneForm = formRun(watcher);
        const Launch oneLabel = labelRun(host, watcher, display.pid());
        if (i >= 0) {
            form.push_back(oneForm);
            label.push_back(oneLabel);
        }
    }
    host.shutDown();
    fs::remove_all(folder);

    std::vector<double> labelSeconds, formSeconds, labelMemory, formMemory;
    for (const Launch &one : label) {
        labelSeconds.push_back(one.seconds);
        labelMemory.push_back(double(one.peakKiB));
    }
    for (const Launch &one : form) {
        formSeconds.push_back(one.seconds);
        formMemory.push_back(double(one.peakKiB));
    }
    std::printf("runs: %d of each; windows %dx%d (label) and %dx%d (bare form)\n", runs, label[0].width,
                label[0].height, form[0].width, form[0].height);
    std::printf("label window  launch %8.3f s  peak memory %8.1f MiB\n", median(labelSeconds),
                median(labelMemory) / 1024);
    std::printf("bare form     launch %8.3f s  peak memory %8.1f MiB\n", median(formSeconds),
                median(formMemory) / 1024);
    std::printf("goals: launch <= 1.5, memory <= 1.3\n");
    std::printf("ratio launch %.2f\n", median(labelSeconds) / median(formSeconds));
    std::printf("ratio memory %.2f\n", median(labelMemory) / median(formMemory));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc > 1 && std::strcmp(argv[1], "--smoke") == 0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "launch: %s\n", e.what());
        return 1;
    }
}
