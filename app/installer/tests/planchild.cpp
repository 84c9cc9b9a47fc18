// Plays the application's privileged child for the installer's tests: its command line and its
// work, with the build tree's plug-in builds as the shipped ones.
#include "commandline/commandline.h"
#include "commandline/runinstallerchild.h"
#include "toolbox/log/logger.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Logger::instance().init("Velumo", "installation-plugin.txt");
    CommandLine::instance().parse(application.arguments());
    InstallerLocations locations;
    locations.extensionsFolder = VELUMO_EXTENSIONS_DIR;
    return runInstallerChild(CommandLine::instance(), locations);
}
