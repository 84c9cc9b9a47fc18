/*
 * Picks the installer child's run from the parsed command line. Folders named on the command line
 * replace those in `locations`. Removal is checked before the plan path, so when both are given
 * only removal runs.
 */
#include "commandline/runinstallerchild.h"

#include "commandline/commandline.h"
#include "installer/planexecution.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

int runInstallerChild(const CommandLine &commandLine, InstallerLocations locations)
{
    // The elevation clears the environment, so the window names the folders it searched.
    if (const std::optional<QStringList> folders = commandLine.applicationFolders())
        locations.applicationFolders = *folders;
    if (commandLine.hasUninstallPlugins())
        return uninstallAll(locations);
    const QString path = commandLine.installPluginsPath();
    // "--install-plugins=" and "--install-plugins=\"\"" both leave an empty path and reach the
    // error below.
    if (!path.isEmpty())
        return runPlanFile(path, locations);
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both)
            << "Invalid command line parameter, installer got no files.";
    return -3;
}
