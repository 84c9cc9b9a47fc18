#include "vistrel/screenfit.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Enough of a window to grab it and drag it back.
constexpr qint64 visibleEnoughArea = 2500;

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QRect fitToScreens(const QRect &rect, const QList<QRect> &screens, const QRect &primary)
{
    for (const QRect &screen : screens) {
        if (area(rect.intersected(screen)) > visibleEnoughArea)
            return rect;
    }
    QRect centred = rect;
    centred.moveCenter(primary.center());
    return centred;
}

QRect fitToScreens(const QRect &rect)
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    const QScreen *primary = QGuiApplication::primaryScreen();
    return fitToScreens(rect, screens, primary ? primary->geometry() : QRect());
}
