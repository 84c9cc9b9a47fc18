#include "startup/globalinitializer.h"

#include "commandline/commandline.h"
#include "controller/appcontroller.h"
#include "errors/errorhandlers.h"
#include "errors/qterrorhandling.h"
#include "errors/qtmessagehandler.h"
#include "settings/settings.h"
#include "startup/qmltypes.h"
#include "startup/startupbanner.h"
#include "toolbox/error/dispatcher.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QCoreApplication>
#include <QStringList>
#include <QSurfaceFormat>

#include <csignal>

namespace {

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

// Written at every start for the desktop's own menus; nothing in the application reads them.
void disableDesktopMenuItems()
{
    Settings().set(QStringLiteral("NSDisabledDictationMenuItem"), true);
    Settings().set(QStringLiteral("NSDisabledCharacterPaletteMenuItem"), true);
}

} // namespace

GlobalInitializer::GlobalInitializer(int argc, char **argv)
{
    // Standard output is whatever the starter gave: the host's for a label run, a pipe of the
    // elevation for the installer child. When its reader has gone, a write fails instead of ending
    // the program; the log file still gets every line.
    std::signal(SIGPIPE, SIG_IGN);
    CommandLine::instance().parse(argumentList(argc, argv));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    qputenv("QT_MAC_DISABLE_FOREGROUND_APPLICATION_TRANSFORM", "true");
    qputenv("QML_DISABLE_DISK_CACHE", "true");
    // The privileged child runs without a display.
    if (CommandLine::instance().mode() == InstallerChild && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    registerQmlTypes();
}

GlobalInitializer::~GlobalInitializer()
{
    AppController::releaseInstance();
    qInstallMessageHandler(nullptr);
}

void GlobalInitializer::init()
{
    const StartMode mode = CommandLine::instance().mode();
    Logger::instance().init("Velumo", mode == InstallerChild ? "installation-plugin.txt" : "application.txt");
    toolbox::error::add_handler(logErrorEvent);
    toolbox::error::add_handler(logUserMessage);
    toolbox::error::add_handler(forwardToQtErrorHandling);
    // Error events are looked at on this thread, whichever thread raises the first one.
    QtErrorHandling::instance();
    qInstallMessageHandler(qtMessageHandler);

    QSurfaceFormat format;
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    logstream(Logger::instance(), LogLevel::Information, LogSink::Both) << "";
    disableDesktopMenuItems();
    logStartupBanner(QCoreApplication::applicationVersion());

    if (mode != InstallerChild)
        appWindow();
}
