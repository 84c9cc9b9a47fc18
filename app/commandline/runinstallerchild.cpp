#include "commandline/runinstallerchild.h"

#include "commandline/commandline.h"
#include "installer/planexecution.h"
#include "log/logger.h"
#include "log/logstream.h"

int runInstallerChild(const CommandLine &commandLine)
{
    if (commandLine.hasUninstallPlugins())
        return uninstallAll();
    const QString path = commandLine.installPluginsPath();
    if (!path.isEmpty())
        return runPlanFile(path);
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both)
            << "Invalid command line parameter, installer got no files.";
    return -3;
}
