#include "vistrel/screenfit.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Enough of a window to grab it and drag it back.
constexpr qint64 visibleEnoughArea = 2500;

// No screen lies farther from the origin than this, and within it a rectangle of a widget's largest
// size (QWIDGETSIZE_MAX) can be formed, measured and moved without overflowing int. A stored
// rectangle reaching farther is as good as none.
constexpr int farthestScreenCoordinate = 1 << 24;

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

bool isWithinReach(int coordinate)
{
    return coordinate >= -farthestScreenCoordinate && coordinate <= farthestScreenCoordinate;
}

bool isWithinReach(const QRect &rect)
{
    return isWithinReach(rect.left()) && isWithinReach(rect.top()) && isWithinReach(rect.right())
           && isWithinReach(rect.bottom());
}

// The length from first to last, counted without overflowing, and at most `largest`.
int boundedExtent(int first, int last, int largest)
{
    return int(qBound<qint64>(0, qint64(last) - first + 1, largest));
}

} // namespace

QRect fitToScreens(const QRect &rect, const QList<QRect> &screens, const QRect &primary)
{
    const bool reachable = isWithinReach(rect);
    if (reachable) {
        for (const QRect &screen : screens) {
            if (area(rect.intersected(screen)) > visibleEnoughArea)
                return rect;
        }
    }
    QRect centred = reachable ? rect
                              : QRect(0, 0, boundedExtent(rect.left(), rect.right(), primary.width()),
                                      boundedExtent(rect.top(), rect.bottom(), primary.height()));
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

QRect fitToScreens(const QPoint &topLeft, const QSize &size)
{
    const auto reachable = [](int coordinate) {
        return qBound(-farthestScreenCoordinate, coordinate, farthestScreenCoordinate);
    };
    return fitToScreens(QRect(QPoint(reachable(topLeft.x()), reachable(topLeft.y())), size));
}
