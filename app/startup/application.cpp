#include "startup/application.h"

#include "errors/exceptionboundary.h"
#include "startup/globalinitializer.h"

Application::Application(std::shared_ptr<GlobalInitializer> initializer, int &argc, char **argv)
    : QApplication(argc, argv), initializer(std::move(initializer))
{
    setApplicationVersion(QStringLiteral("%1.%2").arg(VELUMO_VERSION_MAJOR).arg(VELUMO_VERSION_MINOR)
                          + QStringLiteral(".%1").arg(VELUMO_VERSION_PATCH));
    setOrganizationName(QStringLiteral("Quillmoor"));
    setOrganizationDomain(QStringLiteral("quillmoor.com"));
    setApplicationName(QStringLiteral("Velumo"));
    setAttribute(Qt::AA_DontShowIconsInMenus, true);
}

Application::~Application()
{
    // The start-up object closes the controller and its window while the Qt application exists.
    initializer.reset();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ExceptionBoundary::capture(std::current_exception());
        return false;
    }
}

std::shared_ptr<Application> createApplication(int &argc, char **argv)
{
    auto initializer = std::make_shared<GlobalInitializer>(argc, argv);
    auto application = std::make_shared<Application>(initializer, argc, argv);
    // From here the application owns the start-up object alone, so it goes before the Qt
    // application object even when init() throws.
    GlobalInitializer &startUp = *initializer;
    initializer.reset();
    startUp.init();
    return application;
}
