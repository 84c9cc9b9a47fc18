#pragma once

#include "vistrel/vistrelglobal.h"

#include <QList>
#include <QRect>

// Where a window or dialog reopens: a rectangle that shows more than 50 x 50 pixels on some screen
// stays; otherwise it is centred on the primary screen, its size unchanged, so it never opens where
// the user cannot reach it. A stored rectangle may hold any coordinates: one reaching farther than
// any screen could lie is centred too, at most as large as the primary screen. GUI thread (it reads
// the application's screens).
VISTREL_EXPORT QRect fitToScreens(const QRect &rect);

// The same for a stored top-left corner and a widget's size; a corner at the very ends of int,
// where that rectangle could not even be formed, is as good as one off every screen.
VISTREL_EXPORT QRect fitToScreens(const QPoint &topLeft, const QSize &size);

// The rule itself, over the screens' geometries in order and the primary screen's; any thread.
VISTREL_EXPORT QRect fitToScreens(const QRect &rect, const QList<QRect> &screens, const QRect &primary);
