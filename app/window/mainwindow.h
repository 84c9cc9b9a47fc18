#pragma once

#include "commandline/startmode.h"

#include <QMainWindow>

#include <memory>

class QmlWidget;
class Settings;

// The application's only window: a fixed-size dialog-style window whose content is the start mode's
// QML screen, with the application controller as the context property "app". It remembers its
// position per mode, and a close while a pop-up menu is open only closes the menu.
// Made and held by the controller, which hands it the start mode, the settings store and itself as
// the screens' "app"; GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // app: the screens' context property, not owned; it must outlive the window's screen.
    MainWindow(StartMode mode, std::shared_ptr<Settings> settings, QObject *app);
    // Saves the position unless the window is minimised, maximised or full screen.
    ~MainWindow() override;

    // Restores the position, loads the mode's screen and sets the title; once, before show().
    void initialise();

    // The screens give the window their size; it stays fixed.
    Q_INVOKABLE void resize(int w, int h);

signals:
    // The window accepted a close: the application is on its way out.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void savePosition();

    const StartMode mode;
    const std::shared_ptr<Settings> settings;
    QObject *const app;
    QmlWidget *qmlWidget = nullptr;
};
