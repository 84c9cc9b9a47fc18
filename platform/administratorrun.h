#pragma once

#include <string>
#include <vector>

namespace platform {

// Stands in for the desktop system's run of a command with administrator rights behind a password
// prompt.

bool runsAsAdministrator();

// How a program gets administrator rights: through `command` (a program that asks for them and then
// runs the rest of its argument list, like pkexec), or directly when this process has them already.
struct Elevation
{
    std::vector<std::string> command { "pkexec" };
    bool alreadyAdministrator = runsAsAdministrator();
};

// The outcome in the platform's script error numbers: 0 for success, the program's exit status, 128
// plus the signal that ended it, -128 when the authorisation was refused or its prompt dismissed;
// with a message for anything but success.
struct PrivilegedOutcome
{
    int errorNumber = 0;
    std::string message;
};

// Runs `program` with `arguments` with administrator rights, each argument handed on as it is (no
// shell), and waits for it without a time-out: a person may be typing a password. Blocks the calling
// thread; any thread.
PrivilegedOutcome runWithAdministratorRights(const std::string &program,
                                             const std::vector<std::string> &arguments,
                                             const Elevation &elevation = {});

} // namespace platform
