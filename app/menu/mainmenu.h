#pragma once

#include <QObject>
#include <QSharedPointer>

class QMenuBar;

namespace toolbox::qt::ui {
class MenuManager;
}

// Fills a menu bar with the application's menus: "Help", and "Installer" before it in the installer
// window. Each entry only emits its signal on the application controller. The menus stay on the
// bar when the MainMenu goes; their entries then do nothing. GUI thread only.
// The application deliberately makes none, so it shows no menus of its own; the class is kept whole.
class MainMenu : public QObject
{
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar *menuBar);
    ~MainMenu() override;

private:
    QSharedPointer<toolbox::qt::ui::MenuManager> manager;
};
