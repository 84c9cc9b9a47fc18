/*
 * Builds the application's menus on the given bar through a MenuManager the MainMenu owns. An
 * "Installer" menu with a settings entry is added only when the command line is in
 * installer-window mode; "Help" always follows, its entries split into three groups by separators.
 * Every entry is wired through emitting, so a click only emits an AppController signal.
 */
#include "menu/mainmenu.h"

#include "commandline/commandline.h"
#include "controller/appcontroller.h"
#include "toolbox/qt/ui/menu/menu.h"
#include "toolbox/qt/ui/menu/menumanager.h"

namespace {

using ControllerSignal = void (AppController::*)();

// Emits the signal on the controller, whatever the click's checked state.
std::function<void(bool)> emitting(ControllerSignal signal)
{
    // The controller is looked up at each click, not when the menu is built, and the checked state
    // is ignored.
    return [signal](bool) { emit(AppController::instance()->*signal)(); };
}

} // namespace

MainMenu::MainMenu(QMenuBar *menuBar)
    : manager(QSharedPointer<toolbox::qt::ui::MenuManager>::create(menuBar, nullptr))
{
    using toolbox::qt::ui::Menu;
    if (CommandLine::instance().mode() == InstallerWindow) {
        Menu *installer = manager->menu(QStringLiteral("Installer"));
        installer->addAction(QStringLiteral("Settings..."), emitting(&AppController::menuInstallerSettings),
                             {});
    }
    Menu *help = manager->menu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"), emitting(&AppController::menuHelpHelp), {});
    help->addAction(QStringLiteral("Visit Website"), emitting(&AppController::menuHelpWebsite), {});
    help->addAction(QStringLiteral("Support Portal"), emitting(&AppController::menuHelpSupportPortal), {});
    help->addSeparator();
    help->addAction(QStringLiteral("Open system folder..."),
                    emitting(&AppController::menuHelpOpenSystemFolder), {});
    help->addSeparator();
    help->addAction(QStringLiteral("Check For Updates..."), emitting(&AppController::menuHelpCheckForUpdates),
                    {});
    help->addAction(QStringLiteral("About..."), emitting(&AppController::menuHelpAbout), {});
}

MainMenu::~MainMenu() = default;
