#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;

namespace toolbox::qt::ui {

class MenuManager;

// One QMenu of a managed menu bar: adds actions with a click handler and an enabling predicate
// that is asked again each time the menu is about to show. Made and owned by its MenuManager; the
// QMenu and its actions belong to the menu bar. GUI thread only.
class Menu : public QObject
{
    Q_OBJECT
public:
    Menu(MenuManager *manager, const QString &path, QMenu *menu);
    ~Menu() override;

    // The handler gets the action's checked state on every click while this Menu lives; an empty
    // predicate leaves the action's enabled state alone. Once the menu bar has destroyed the QMenu,
    // adding does nothing and returns null.
    QAction *addAction(const QString &text, std::function<void(bool)> handler,
                       std::function<bool()> predicate);
    void addSeparator();
    // The Menu for `path` below this one.
    Menu *subMenu(const QString &path);

    // Null once the menu bar has destroyed the QMenu.
    QMenu *menu() const;
    QString path() const { return path_; }

public slots:
    void onAboutToShow();

private:
    MenuManager *manager_;
    QString path_;
    QPointer<QMenu> menu_;
    std::map<QAction *, std::function<bool()>> predicates_;
};

} // namespace toolbox::qt::ui
