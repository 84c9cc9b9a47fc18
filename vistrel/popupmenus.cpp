/*
 * Closes each visible top-level QMenu whose window type is a pop-up and reports whether any was
 * closed. Other pop-up windows are left open.
 */
#include "vistrel/popupmenus.h"

#include <QApplication>
#include <QMenu>

bool closeOpenPopupMenus()
{
    bool closedAMenu = false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup && qobject_cast<QMenu *>(window)) {
            window->close();
            closedAMenu = true;
        }
    }
    return closedAMenu;
}
