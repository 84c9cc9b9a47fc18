/*
 * Registers the controller and the presenters' pointer types with Qt's type system. A plain static
 * flag makes every call after the first return at once.
 */
#include "startup/qmltypes.h"

#include "controller/appcontroller.h"

#include <QQmlEngine>

void registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<AppController>("Velumo", 1, 0, "App");
    qRegisterMetaType<AboutPresenter *>("AboutPresenter *");
    qRegisterMetaType<Settings *>("Settings *");
    qRegisterMetaType<UpdateCheckerPresenter *>("UpdateCheckerPresenter *");
    qRegisterMetaType<PluginsInstaller *>("PluginsInstaller *");
}
