#pragma once

#include "vistrel/qmlwidget.h"

#include <QApplication>
#include <QObject>
#include <QtQuickTest>

#include <functional>

class QQmlEngine;

// Hands every test engine that Qt Quick Test makes to a harness: the RavelinUI module becomes
// importable and the harness sets its context properties. GUI thread.
class QuickTestSetup : public QObject
{
    Q_OBJECT
public:
    explicit QuickTestSetup(std::function<void(QQmlEngine *)> prepare);

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    std::function<void(QQmlEngine *)> prepare;
};

// Runs the QML tests of `sourceDir` in one process, headless. `Harness` is made once the
// application object exists and gives each engine its context properties in prepare(QQmlEngine *).
// The controls' Ui singleton makes widgets, so the application object is a QApplication, made
// before Qt Quick Test would make a plain one; the first QmlWidget registers Ui with the module.
template<typename Harness>
int runQuickTests(int argc, char **argv, const char *name, const char *sourceDir)
{
    QApplication application(argc, argv);
    delete new QmlWidget(nullptr);
    Harness harness;
    QuickTestSetup setup([&harness](QQmlEngine *engine) { harness.prepare(engine); });
    return quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
}
