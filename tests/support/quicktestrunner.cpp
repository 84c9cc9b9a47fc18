/*
 * Makes the shared QML resource folder importable on each engine before handing the engine to the
 * harness.
 */
#include "tests/support/quicktestrunner.h"

#include <QQmlEngine>

QuickTestSetup::QuickTestSetup(std::function<void(QQmlEngine *)> prepare) : prepare(std::move(prepare)) { }

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral(":/qml-shared"));
    prepare(engine);
}
