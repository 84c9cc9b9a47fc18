// Velumo: the label parameters window of one label run ("--pipe=<name>"), the plug-in installer
// window (no option), or the installer's privileged child ("--install-plugins=<plan>",
// "--uninstall-plugins") whose exit code is its result.

#include "commandline/commandline.h"
#include "commandline/runinstallerchild.h"
#include "controller/appcontroller.h"
#include "errors/exceptionboundary.h"
#include "startup/application.h"
#include "startup/uncaughtexception.h"

int main(int argc, char **argv)
{
    try {
        // Start-up: command line, Qt application, log and error handlers, controller and window.
        std::shared_ptr<Application> application = createApplication(argc, argv);
        if (CommandLine::instance().mode() == InstallerChild)
            return runInstallerChild(CommandLine::instance());

        // The window's screen runs the label run or the installer until the event loop ends.
        std::shared_ptr<MainWindow> window = appWindow();
        window->initialise();
        window->show();
        const int exitCode = application->exec();
        ExceptionBoundary::rethrowCaptured();
        // Shut-down: the window reference, then the application, which closes the controller.
        return exitCode;
    } catch (...) {
        return reportUncaughtException(TOOLBOX_ERROR_HERE);
    }
}
