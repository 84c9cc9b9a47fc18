/*
 * Runs a program with administrator rights, waits for it and turns the result into the platform's
 * script error numbers. The elevation command goes in front of the program unless this process
 * already runs as root. The program is started without a shell. Exit statuses 126 and 127 mean a
 * refused authorisation only when the elevation command was actually used.
 */
#include "platform/administratorrun.h"

#include "platform/freshspawnattributes.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to the spawn call so that the child inherits this process's environment.
extern char **environ;

namespace platform {

namespace {

// The elevation command's statuses for a dismissed prompt (126) and a refused authorisation (127).
bool isRefusedAuthorisation(int status)
{
    return status == 126 || status == 127;
}

} // namespace

bool runsAsAdministrator()
{
    return ::geteuid() == 0;
}

PrivilegedOutcome runWithAdministratorRights(const std::string &program,
                                             const std::vector<std::string> &arguments,
                                             const Elevation &elevation)
{
    std::vector<std::string> words;
    // With the default elevation and no root rights, program "/bin/x" with argument "a" becomes
    // the command words, then "/bin/x", then "a"; when running as root it is just "/bin/x a".
    if (!elevation.alreadyAdministrator)
        words = elevation.command;
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into the strings of `words`, so `words` must stay unchanged until the spawn call
    // returns.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const FreshSpawnAttributes attributes;
    pid_t pid = -1;
    // posix_spawnp looks up argv[0], which is the elevation command or the program itself, on
    // PATH.
    const int error = posix_spawnp(&pid, argv[0], nullptr, attributes.get(), argv.data(), environ);
    if (error != 0)
        return { error == ENOENT ? 127 : 126, "Can't start " + words[0] + ": " + std::strerror(error) };

    int status = 0;
    // The wait is retried when a signal interrupts it; any other failure is reported as -1.
    while (::waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR)
            return { -1, std::string("Can't wait for ") + words[0] + ": " + std::strerror(errno) };
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        // For example, a program ended by signal 9 gives 128 + 9 = 137.
        return { 128 + signal, program + " was ended by signal " + std::to_string(signal) };
    }
    const int exitStatus = WEXITSTATUS(status);
    if (exitStatus == 0)
        return {};
    // When the program ran directly as root, 126 and 127 are left as the program's own exit
    // status.
    if (!elevation.alreadyAdministrator && isRefusedAuthorisation(exitStatus))
        return { -128, "The administrator's authorisation was not given" };
    return { exitStatus, program + " ended with exit status " + std::to_string(exitStatus) };
}

} // namespace platform
