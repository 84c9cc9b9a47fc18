#pragma once

#include <string>
#include <vector>

namespace platform {

// Stands in for the desktop workspace's launch of an application bundle.
//
// The bundle is a folder laid out as <Name>.app/Contents/MacOS/<executable>; the executable is named by
// CFBundleExecutable in Contents/Info.plist when that file names one, else it is the bundle's name
// without ".app". It is started as a new process with the given arguments, without a shell, with
// standard input from /dev/null, no descriptor handed on beyond standard output and error, and no
// signal blocked or ignored. The
// process registry watches every launched process, so it is reaped as soon as it exits.
//
// Returns the new process id, or -1 when the process cannot be started (the reason goes to standard
// error). Safe on any thread.
int launchApplication(const std::string &bundlePath, const std::vector<std::string> &arguments);

} // namespace platform
