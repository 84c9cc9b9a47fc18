#pragma once

#include "vistrel/vistrelglobal.h"

#include <QList>
#include <QRect>

// Where a window or dialog reopens: a rectangle that shows more than 50 x 50 pixels on some screen
// stays; otherwise it is centred on the primary screen, its size unchanged, so it never opens where
// the user cannot reach it. GUI thread (it reads the application's screens).
VISTREL_EXPORT QRect fitToScreens(const QRect &rect);

// The rule itself, over the screens' geometries in order and the primary screen's; any thread.
VISTREL_EXPORT QRect fitToScreens(const QRect &rect, const QList<QRect> &screens, const QRect &primary);
