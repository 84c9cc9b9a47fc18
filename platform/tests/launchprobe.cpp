// A program for the launch tests: writes what it was started with to the file VELUMO_PROBE_OUTPUT
// (its arguments, its open descriptors with what they point at, its blocked and ignored signals), then
// stays for
// VELUMO_PROBE_STAY_MS milliseconds.
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (const char *outputPath = std::getenv("VELUMO_PROBE_OUTPUT")) {
        std::ostringstream output;
        for (int i = 0; i < argc; ++i)
            output << "arg " << argv[i] << '\n';
        DIR *folder = opendir("/proc/self/fd");
        while (dirent *entry = readdir(folder)) {
            const std::string fd = entry->d_name;
            if (fd == "." || fd == ".." || std::stoi(fd) == dirfd(folder))
                continue;
            char target[256] = {};
            const ssize_t length = readlink(("/proc/self/fd/" + fd).c_str(), target, sizeof(target) - 1);
            output << "fd " << fd << ' ' << std::string(target, length > 0 ? length : 0) << '\n';
        }
        closedir(folder);
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0)
                output << line << '\n';
        std::ofstream(outputPath) << output.str();
    }
    if (const char *stay = std::getenv("VELUMO_PROBE_STAY_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(stay)));
    return 0;
}
