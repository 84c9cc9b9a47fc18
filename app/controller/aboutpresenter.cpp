/*
 * Emits changed() once from a zero-delay timer; the version comes from the application object.
 */
#include "controller/aboutpresenter.h"

#include <QCoreApplication>
#include <QTimer>

AboutPresenter::AboutPresenter()
{
    QTimer::singleShot(0, this, [this] { emit changed(); });
}

QString AboutPresenter::version() const
{
    return QCoreApplication::applicationVersion();
}
