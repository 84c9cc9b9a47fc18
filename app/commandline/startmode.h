#pragma once

// How the application was started, decided once from its command line.
enum StartMode : int {
    Unset = 0, // before the command line is parsed
    InstallerWindow = 1, // no option: the installer window
    LabelWindow = 2, // "--pipe=<name>": the parameters window of one label run
    InstallerChild = 3, // "--install-plugins=<plan>" or "--uninstall-plugins": the privileged child
};
