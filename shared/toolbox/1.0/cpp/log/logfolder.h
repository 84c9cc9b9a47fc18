#pragma once

#include <functional>
#include <string>
#include <vector>

// The folder that holds the log, held open. A privileged run logs into the shared temporary
// directory too, so the folder is used only when it is a real folder (not a link) owned by the
// effective user and writable by no one else; otherwise the same name followed by "-" and the
// effective user id, under the same rule. Missing folders are made with mode 0700.
//
// The folder is checked through its open descriptor and the log file is created relative to it, so
// whoever may rename entries beside the folder cannot swap it for a link between check and use.
class LogFolder
{
public:
    LogFolder() = default;
    ~LogFolder();
    LogFolder(LogFolder &&other) noexcept;
    LogFolder &operator=(LogFolder &&other) noexcept;
    LogFolder(const LogFolder &) = delete;
    LogFolder &operator=(const LogFolder &) = delete;

    // Opens the first usable folder of `base`/`name` and its fallback that `use` takes (given the
    // folder's descriptor, it returns whether the folder serves); not open when none does.
    static LogFolder open(
            const std::string &base, const std::string &name,
            const std::function<bool(int folder)> &use = [](int) { return true; });
    // The paths `open` tries, in its order: `base`/`name`, then its fallback.
    static std::vector<std::string> candidates(const std::string &base, const std::string &name);

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // The path the folder was opened at, for the user to find it.
    const std::string &path() const { return path_; }

private:
    LogFolder(int fd, std::string path);

    int fd_ = -1;
    std::string path_;
};

// `folder` and `component` with exactly one "/" between them.
std::string joinPath(const std::string &folder, const std::string &component);
