#pragma once

#include "vistrel/vistrelglobal.h"

// Closes every open pop-up menu and tells whether there was one. A window's close event calls it
// first and ignores the close when it returns true, so the first close only dismisses the menu the
// user may still be looking at. GUI thread only.
VISTREL_EXPORT bool closeOpenPopupMenus();
