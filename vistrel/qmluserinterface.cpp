/*
 * Gives QML alerts, a colour dialog, file and folder dialogs and pop-up menus, each shown over the
 * widget passed at construction. The file and folder dialogs forward to QmlFileDialogs. Alerts and
 * menu items take QML functions that are run later through callQmlFunction, with this object as
 * the connection context for menu items.
 */
#include "vistrel/qmluserinterface.h"

#include "vistrel/nativealert.h"
#include "vistrel/qmlfiledialogs.h"

#include <QColorDialog>
#include <QDebug>
#include <QKeySequence>
#include <QMenu>
#include <QStandardPaths>

namespace {

// Calls a QML callback with no arguments; anything that is not a function is left alone.
void callQmlFunction(QJSValue function)
{
    // QML may pass undefined or null for a callback; such values are skipped.
    if (!function.isCallable())
        return;
    const QJSValue result = function.call();
    // An exception thrown in the callback is only logged; it does not reach the code that showed
    // the alert or menu.
    if (result.isError())
        qWarning().noquote() << "A QML callback failed:" << result.toString();
}

QKeySequence shortcutOf(const QJSValue &shortcut)
{
    // A number is taken as a QKeySequence::StandardKey value, and a string is parsed in the
    // platform's native text form. Any other value gives an empty sequence, which means no
    // shortcut.
    if (shortcut.isNumber())
        return QKeySequence(static_cast<QKeySequence::StandardKey>(shortcut.toInt()));
    if (shortcut.isString())
        return QKeySequence(shortcut.toString(), QKeySequence::NativeText);
    return QKeySequence();
}

bool entryEnabled(const QJSValue &entry, const QJSValue &action)
{
    // An item without a callable action is always disabled. With one, a missing "enabled" counts
    // as true.
    if (!action.isCallable())
        return false;
    const QJSValue enabled = entry.property(QStringLiteral("enabled"));
    return enabled.isUndefined() || enabled.toBool();
}

QString stringOr(const QJSValue &value, const QString &fallback)
{
    // Only undefined falls back; a null value becomes the text "null".
    return value.isUndefined() ? fallback : value.toString();
}

} // namespace

QmlUserInterface::QmlUserInterface(QWidget *widget) : widget(widget) { }

void QmlUserInterface::showInfoMessage(QString title, QString text, QJSValue then)
{
    // then is captured by value, so the QML function stays alive for as long as the lambda is
    // kept.
    NativeAlert::show(NativeAlert::Style::Informational, title, text, widget, this,
                      [then] { callQmlFunction(then); });
}

void QmlUserInterface::showErrorMessage(QString title, QString text, QJSValue then)
{
    NativeAlert::show(NativeAlert::Style::Critical, title, text, widget, this,
                      [then] { callQmlFunction(then); });
}

QVariant QmlUserInterface::openColorDialog(QColor current)
{
    QColorDialog dialog(current, widget);
    // Application modal, so every window of the program is blocked while exec runs.
    dialog.setWindowModality(Qt::ApplicationModal);
    // A cancelled dialog gives an invalid QVariant, which QML receives as undefined, so callers
    // can tell a cancel from a chosen colour.
    if (dialog.exec() != QDialog::Accepted)
        return QVariant();
    return QVariant(dialog.selectedColor());
}

QString QmlUserInterface::openFileDialog(QString title, QString current, QVariantList filters)
{
    return QmlFileDialogs::openFileDialog(title, current, filters, widget);
}

QString QmlUserInterface::saveFileDialog(QString title, QString current, QVariantList filters)
{
    return QmlFileDialogs::saveFileDialog(title, current, filters, widget);
}

QString QmlUserInterface::openFolderDialog(QString title, QString current)
{
    // Only the folder dialog falls back to the desktop here; the file dialogs do so inside
    // QmlFileDialogs.
    if (current.isEmpty())
        current = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    return QmlFileDialogs::openFolderDialog(title, current, widget);
}

void QmlUserInterface::showPopupMenu(int x, int y, QJSValue items)
{
    // items is expected to be like [{ name: "Copy", action: f, shortcut: "Ctrl+C" }, { type:
    // "separator" }].
    if (!items.isArray())
        return;
    auto *menu = new QMenu(widget);
    // popup returns at once, so the menu deletes itself once it hides, whether or not an item was
    // chosen.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    const int count = items.property(QStringLiteral("length")).toInt();
    bool anyEntry = false;
    for (int i = 0; i < count; ++i) {
        const QJSValue entry = items.property(static_cast<quint32>(i));
        // Elements that are not objects, and entries whose type is neither "separator" nor "item",
        // are skipped without a warning.
        if (!entry.isObject())
            continue;
        const QString type = stringOr(entry.property(QStringLiteral("type")), QStringLiteral("item"));
        if (type == QLatin1String("separator")) {
            menu->addSeparator();
            anyEntry = true;
        } else if (type == QLatin1String("item")) {
            const QJSValue action = entry.property(QStringLiteral("action"));
            QAction *menuAction = menu->addAction(
                    stringOr(entry.property(QStringLiteral("name")), QStringLiteral("Untitled")));
            // With this as context, the connection ends when this object is destroyed, and the
            // callback no longer runs. DirectConnection runs the callback inside the triggered
            // signal.
            connect(
                    menuAction, &QAction::triggered, this, [action] { callQmlFunction(action); },
                    Qt::DirectConnection);
            menuAction->setEnabled(entryEnabled(entry, action));
            menuAction->setShortcut(shortcutOf(entry.property(QStringLiteral("shortcut"))));
            anyEntry = true;
        }
    }
    // A menu with no usable entry is deleted without being shown. Separators alone still count as
    // entries.
    if (anyEntry)
        menu->popup(QPoint(x, y));
    else
        delete menu;
}
