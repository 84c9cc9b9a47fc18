// Plays the application's privileged child for the installer's tests: "--install-plugins=" with a
// plan's path carries the plan out, with the build tree's plug-in builds as the shipped ones and the
// application folders the environment names.
#include "installer/planexecution.h"
#include "log/logger.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Logger::instance().init("Velumo", "installation-plugin.txt");
    const QString option = "--install-plugins=";
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2 || !arguments[1].startsWith(option))
        return 64;
    InstallerLocations locations;
    locations.extensionsFolder = VELUMO_EXTENSIONS_DIR;
    return runPlanFile(arguments[1].mid(option.size()), locations);
}
