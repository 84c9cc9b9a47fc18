/*
 * Finds the visible modal dialog or popup menu among the application's top-level widgets and
 * drives it. answerNext stores an answer callback, clears the last record and starts a 20 ms
 * timer. Each poll looks for a modal dialog, records what it shows through describe, then runs the
 * callback; a map answer goes through answerWith and chooseFile. answerNext must come before the
 * call that opens the dialog, because that call blocks in the dialog's own event loop, which keeps
 * the timer firing. The menu functions are static and look up the current menu on each call.
 */
#include "modalanswerer.h"

#include "tests/support/generouswait.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDebug>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

const int pollInterval = 20;
// The polls last about twice generousWait in all; for example, a wait of 5000 ms gives 2 * 5000 /
// 20 = 500 polls.
const int pollLimit = 2 * generousWait / pollInterval;

QDialog *openModalDialog()
{
    // The first match in topLevelWidgets order wins; a hidden or modeless dialog is passed over.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->isModal())
            return dialog;
    }
    return nullptr;
}

QMenu *openMenuWidget()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *menu = qobject_cast<QMenu *>(widget);
        if (menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

QVariantMap describe(QDialog *dialog)
{
    // Modality and icon are stored as ints so that the map holds plain values QML can read;
    // parented tells whether the dialog has a widget parent.
    QVariantMap shown { { "modality", int(dialog->windowModality()) },
                        { "parented", dialog->parentWidget() != nullptr },
                        { "title", dialog->windowTitle() } };
    // Which keys follow the common three depends on the dialog's class; any other dialog is
    // described by modality, parent and title only.
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        shown.insert({ { "type", "message" },
                       { "text", box->text() },
                       { "informativeText", box->informativeText() },
                       { "icon", int(box->icon()) },
                       { "buttons", buttons } });
    } else if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        shown.insert({ { "type", "file" },
                       { "directory", files->directory().absolutePath() },
                       { "selectedFiles", files->selectedFiles() },
                       { "nameFilters", files->nameFilters() },
                       { "selectedNameFilter", files->selectedNameFilter() } });
    } else if (auto *colors = qobject_cast<QColorDialog *>(dialog)) {
        shown.insert({ { "type", "color" }, { "color", colors->currentColor() } });
    }
    return shown;
}

// Puts the file where accept() reads it, whatever has the focus and however far the dialog has
// got with listing its folder: selectFile() leaves a focused file-name box as it is, and a file
// selected in the list would count instead of the box.
bool chooseFile(QFileDialog *dialog, const QString &file)
{
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    // Both widgets are found by object name; when either is missing, the caller rejects the dialog
    // instead of accepting without the file.
    if (!nameBox || !list) {
        qWarning() << "The file dialog has no file-name box or list to answer with";
        return false;
    }
    list->selectionModel()->clear();
    nameBox->setText(file);
    return true;
}

void answerWith(QDialog *dialog, const QVariantMap &answer)
{
    // A missing or false accept rejects any kind of dialog, so an empty map cancels.
    if (!answer.value("accept").toBool()) {
        dialog->reject();
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        // Accepting a message box clicks its first button, whatever role that button has.
        box->buttons().value(0)->click();
        return;
    }
    auto *files = qobject_cast<QFileDialog *>(dialog);
    if (files && !chooseFile(files, answer.value("file").toString())) {
        dialog->reject();
        return;
    }
    // A file dialog reaches this point only after chooseFile has filled its name box; every dialog
    // that gets here ends with accept().
    if (auto *colors = qobject_cast<QColorDialog *>(dialog))
        colors->setCurrentColor(answer.value("color").value<QColor>());
    dialog->accept();
}

} // namespace

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent), timer(new QTimer(this))
{
    timer->setInterval(pollInterval);
    connect(timer, &QTimer::timeout, this, &ModalAnswerer::poll);
}

void ModalAnswerer::answerNext(Answer answer)
{
    // A new call replaces any pending answer, restarts the poll count and clears the record, so
    // lastModal stays empty until this dialog is seen.
    pending = std::move(answer);
    remainingPolls = pollLimit;
    recorded.clear();
    timer->start();
}

void ModalAnswerer::answerNext(const QVariantMap &answer)
{
    // The map is captured by value, so the caller's map need not outlive this call.
    answerNext([answer](QDialog *dialog) { answerWith(dialog, answer); });
}

void ModalAnswerer::poll()
{
    // QPointer lets the check after the answer notice a dialog that the answer deleted.
    QPointer<QDialog> dialog = openModalDialog();
    if (!dialog) {
        if (--remainingPolls <= 0) {
            timer->stop();
            qWarning() << "No modal dialog appeared to be answered";
        }
        return;
    }
    // Stopping the timer first means each answerNext answers one dialog only, even when the answer
    // spins an event loop.
    timer->stop();
    recorded = describe(dialog);
    pending(dialog);
    // A dialog that refuses its answer would wait for a person forever: close it, so the test fails
    // on what it gets instead of hanging.
    if (dialog && dialog->isVisible()) {
        qWarning() << "The dialog stayed open after its answer:" << dialog->windowTitle();
        dialog->reject();
    }
    // answered is also lastModal's notify signal; a poll that times out emits nothing.
    emit answered();
}

QString ModalAnswerer::openMenu()
{
    QMenu *menu = openMenuWidget();
    if (!menu)
        return QString();
    QStringList entries;
    // For example, an enabled Cut with Ctrl+X, a separator and a disabled Paste with no shortcut
    // give "Cut/1/Ctrl+X;-;Paste/0/".
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            entries.append("-");
        else
            entries.append(QStringLiteral("%1/%2/%3")
                                   .arg(action->text(), action->isEnabled() ? "1" : "0",
                                        action->shortcut().toString(QKeySequence::PortableText)));
    }
    return entries.join(";");
}

bool ModalAnswerer::triggerMenuEntry(const QString &name)
{
    QMenu *menu = openMenuWidget();
    if (!menu)
        return false;
    for (QAction *action : menu->actions()) {
        // The text must match exactly, mnemonic ampersands included; a disabled entry with that
        // name is passed over, and the result is then false.
        if (action->text() == name && action->isEnabled()) {
            // The menu closes before the action runs, so an action that opens a dialog or another
            // menu does not find this one still open.
            menu->close();
            action->trigger();
            return true;
        }
    }
    return false;
}

void ModalAnswerer::closeMenus()
{
    // Each close hides that menu, so the loop moves on to the next visible one until none is left.
    while (QMenu *menu = openMenuWidget())
        menu->close();
}
