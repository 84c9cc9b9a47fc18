#pragma once

#include "toolbox/error/event.h"

// Reports the exception being handled as one fatal error event raised at `where`, and returns the
// exit code -1. The toolbox's and the application's own exceptions are fatal; any other is also
// meant for the user. Call it only inside a catch handler. Main thread.
int reportUncaughtException(const toolbox::error::location &where);
