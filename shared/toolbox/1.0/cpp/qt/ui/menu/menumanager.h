#pragma once

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QMenuBar;

namespace toolbox::qt::ui {

class Menu;

// Builds a menu bar by paths: menu names separated by "/", one name per level. The same path always
// lands in the same QMenu, found among the direct children of each level by object name or made
// with the name as title and object name. The manager owns the Menus it makes; the QMenus and their
// actions belong to the bar and stay when the manager goes. GUI thread only.
class MenuManager : public QObject
{
    Q_OBJECT
public:
    MenuManager(QMenuBar *menuBar, QObject *parent = nullptr);
    ~MenuManager() override;

    // The Menu for `path`, below `parent`'s menu when given; made on first use. Null for a path
    // without any name and no parent.
    Menu *menu(const QString &path, Menu *parent = nullptr);

    QMenuBar *menuBar() const { return menuBar_; }
    bool isEnabled() const;
    void setEnabled(bool enabled);

private:
    QMenuBar *menuBar_;
    QMap<QString, QSharedPointer<Menu>> menus_;
};

} // namespace toolbox::qt::ui
