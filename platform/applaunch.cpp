/*
 * Starts an application bundle's executable as a child process. The executable name comes from
 * Info.plist when it names one, and otherwise from the bundle's own name. Standard input is set to
 * /dev/null, extra descriptors are closed and signals are reset. The new pid is handed to the
 * process registry. A failure is printed to standard error and returned as -1.
 */
#include "platform/applaunch.h"

#include "platform/bundleinfo.h"
#include "platform/freshspawnattributes.h"
#include "platform/processregistry.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>

extern char **environ;

namespace platform {

namespace {

// The executable CFBundleExecutable names, when it names a plain file name: the executable must lie
// inside the bundle.
std::string executableFromInfoPlist(const std::string &bundlePath)
{
    const std::string name = bundleInfoString(bundlePath, "CFBundleExecutable");
    // A name with a slash, or the names "." and "..", could lead outside Contents/MacOS. Such a
    // name is rejected, as an empty one is, and the bundle's name is used instead.
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    return name;
}

} // namespace

int launchApplication(const std::string &bundlePath, const std::vector<std::string> &arguments)
{
    const std::string contents = bundlePath + "/Contents/";
    std::string executable = executableFromInfoPlist(bundlePath);
    if (executable.empty())
        executable = bundleDisplayName(bundlePath);
    const std::string program = contents + "MacOS/" + executable;

    std::vector<char *> argv;
    // The const_cast is needed only because the spawn call takes char pointers. The strings
    // outlive that call.
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, descriptor 0 is reopened on /dev/null, descriptors 1 and 2 are kept, and every
    // descriptor from 3 upwards is closed.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // A fresh application starts with no signal blocked or ignored, whatever the launching thread had.
    const FreshSpawnAttributes attributes;
    pid_t pid = -1;
    // posix_spawn takes the path as given; it does not search PATH.
    const int error = posix_spawn(&pid, program.c_str(), &actions, attributes.get(), argv.data(), environ);
    // The file actions are destroyed whether or not the spawn succeeded.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "Can't launch %s: %s\n", program.c_str(), std::strerror(error));
        return -1;
    }
    // The pid is registered only after a successful spawn, so that the registry can reap the child
    // when it exits.
    ProcessRegistry::instance().watch(pid);
    return pid;
}

} // namespace platform
