#include "platform/applaunch.h"

#include "platform/processregistry.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>

extern char **environ;

namespace platform {

namespace {

// The bundle's name without its folder and without ".app".
std::string bundleBaseName(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = ".app";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

// CFBundleExecutable from an XML property list, or an empty string when the file or the key is
// missing. Only a plain file name is taken: the executable must lie inside the bundle.
std::string executableFromInfoPlist(const std::string &plistPath)
{
    std::ifstream file(plistPath);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto key = text.find("<key>CFBundleExecutable</key>");
    if (key == std::string::npos)
        return {};
    const std::string open = "<string>";
    const auto begin = text.find(open, key);
    const auto end = text.find("</string>", begin);
    if (begin == std::string::npos || end == std::string::npos)
        return {};
    std::string name = text.substr(begin + open.size(), end - begin - open.size());
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    return name;
}

} // namespace

int launchApplication(const std::string &bundlePath, const std::vector<std::string> &arguments)
{
    const std::string contents = bundlePath + "/Contents/";
    std::string executable = executableFromInfoPlist(contents + "Info.plist");
    if (executable.empty())
        executable = bundleBaseName(bundlePath);
    const std::string program = contents + "MacOS/" + executable;

    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // A fresh application starts with no signal blocked or ignored, whatever the launching thread had.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "Can't launch %s: %s\n", program.c_str(), std::strerror(error));
        return -1;
    }
    ProcessRegistry::instance().watch(pid);
    return pid;
}

} // namespace platform
