#pragma once

#include <QList>
#include <QRect>

// Keeps a window rectangle that shows more than 50 x 50 pixels on some screen; otherwise centres it
// on the primary screen, its size unchanged. GUI thread (it reads the application's screens).
QRect fitToScreens(const QRect &rect);

// The rule itself, over the screens' geometries in order and the primary screen's; any thread.
QRect fitToScreens(const QRect &rect, const QList<QRect> &screens, const QRect &primary);
