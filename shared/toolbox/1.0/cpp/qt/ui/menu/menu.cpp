/*
 * Wraps a QMenu for a menu manager. An action can carry a trigger handler and an enabling
 * predicate, and just before the menu shows, every stored predicate decides whether its action is
 * enabled. Submenus come from the manager, which is passed this menu.
 */
#include "toolbox/qt/ui/menu/menu.h"

#include "toolbox/qt/ui/menu/menumanager.h"

#include <QMenu>

namespace toolbox::qt::ui {

Menu::Menu(MenuManager *manager, const QString &path, QMenu *menu)
    : manager_(manager), path_(path), menu_(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &Menu::onAboutToShow);
}

Menu::~Menu() = default;

QAction *Menu::addAction(const QString &text, std::function<void(bool)> handler,
                         std::function<bool()> predicate)
{
    // Returns null and adds nothing when no menu is held.
    if (!menu_)
        return nullptr;
    QAction *action = menu_->addAction(text);
    if (handler)
        connect(action, &QAction::triggered, this, std::move(handler));
    if (predicate) {
        // The action belongs to the menu bar and may go first; its address may then come back.
        connect(action, &QObject::destroyed, this, [this, action] { predicates_.erase(action); });
        predicates_[action] = std::move(predicate);
    }
    return action;
}

void Menu::addSeparator()
{
    if (menu_)
        menu_->addSeparator();
}

Menu *Menu::subMenu(const QString &path)
{
    return manager_->menu(path, this);
}

QMenu *Menu::menu() const
{
    return menu_;
}

// Runs on every aboutToShow, so enabled states follow the current conditions rather than the ones
// at creation.
void Menu::onAboutToShow()
{
    for (const auto &[action, predicate] : predicates_)
        action->setEnabled(predicate());
}

} // namespace toolbox::qt::ui
