#pragma once

#include "installer/installerlocations.h"

class CommandLine;

// The installer child's work: removes every installed plug-in link when "--uninstall-plugins" is
// given, else runs the installation plan named by "--install-plugins=". The host's installations
// are looked for in the folders "--application-folders=" names, else in those of `locations`; the
// plug-in builds are those of `locations`. Returns the exit code: the plan's (0 done, 1 a step
// failed, 2 plan unreadable), or -3 when no plan path was given. Main thread.
int runInstallerChild(const CommandLine &commandLine, InstallerLocations locations = {});
