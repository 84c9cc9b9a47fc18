/*
 * Finds or makes the QMenu that a slash-separated path names, one direct child per level, starting
 * at the bar or at a parent Menu's QMenu, and caches one Menu per key. The key is the path as
 * given, prefixed with the parent's path. Spellings such as "a//b/" and "a/b" therefore get
 * separate Menus over the same QMenu.
 */
#include "toolbox/qt/ui/menu/menumanager.h"

#include "toolbox/qt/ui/menu/menu.h"

#include <QMenuBar>

namespace toolbox::qt::ui {

namespace {

// The direct child QMenu of `parent` named `name`, or a new one `add` makes with that title.
template<typename Parent>
QMenu *childMenu(Parent *parent, const QString &name)
{
    // Only direct children count, so a same-named menu deeper down is not reused. A menu found
    // here keeps its own title.
    if (QMenu *existing = parent->template findChild<QMenu *>(name, Qt::FindDirectChildrenOnly))
        return existing;
    QMenu *made = parent->addMenu(name);
    made->setObjectName(name);
    return made;
}

} // namespace

MenuManager::MenuManager(QMenuBar *menuBar, QObject *parent) : QObject(parent), menuBar_(menuBar) { }

MenuManager::~MenuManager() = default;

Menu *MenuManager::menu(const QString &path, Menu *parent)
{
    const QString key = parent ? parent->path() + "/" + path : path;
    if (const auto found = menus_.constFind(key); found != menus_.constEnd())
        return found->data();

    QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QMenu *current = parent ? parent->menu() : nullptr;
    if (!current) {
        if (parts.isEmpty())
            return nullptr;
        current = childMenu(menuBar_, parts.takeFirst());
    }
    for (const QString &part : qAsConst(parts))
        current = childMenu(current, part);

    const QSharedPointer<Menu> made(new Menu(this, key, current));
    menus_.insert(key, made);
    return made.data();
}

bool MenuManager::isEnabled() const
{
    return menuBar_->isEnabled();
}

void MenuManager::setEnabled(bool enabled)
{
    menuBar_->setEnabled(enabled);
}

} // namespace toolbox::qt::ui
