/*
 * Shows a one-button message box in one of two ways. It is a window-modal sheet that finishes
 * later when the host has a native window, and a blocking application-modal box otherwise. Either
 * way the callback runs only if context still exists.
 */
#include "vistrel/nativealert.h"

#include <QMessageBox>
#include <QPointer>

namespace {

QWidget *sheetWindow(QWidget *host)
{
    if (!host)
        return nullptr;
    QWidget *window = host->window();
    // A window whose winId() is 0 counts as having no native window.
    return window && window->winId() != 0 ? window : nullptr;
}

} // namespace

void NativeAlert::show(Style style, const QString &title, const QString &text, QWidget *host,
                       QObject *context, std::function<void()> then)
{
    const QMessageBox::Icon icon
            = style == Style::Critical ? QMessageBox::Critical : QMessageBox::Information;
    QWidget *window = sheetWindow(host);
    auto *box = new QMessageBox(icon, QString(), title, QMessageBox::NoButton, window);
    box->setInformativeText(text);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (window) {
        QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
        // context is the receiver, so the connection is dropped and then never runs if context is
        // destroyed before the answer.
        QObject::connect(box, &QDialog::finished, context, [then](int) { then(); });
        box->setWindowModality(Qt::WindowModal);
        box->show();
        return;
    }
    box->setWindowModality(Qt::ApplicationModal);
    // exec() runs a nested event loop in which context may be deleted; the QPointer becomes null
    // if it is.
    const QPointer<QObject> guard(context);
    box->exec();
    delete box;
    if (guard)
        then();
}
