#pragma once

#include "toolbox/error/event.h"

// The handlers the start-up registers with the error dispatcher, in this order. Each runs on the
// raising thread. An event's lines are warnings when it carries the warning flag, else errors, and
// go to the log file and standard output.

// One line: fatal or not, where the event was raised, and its details.
void logErrorEvent(const toolbox::error::event &event);
// For an event meant for the user: its message, followed by an empty line.
void logUserMessage(const toolbox::error::event &event);
// Hands the event to QtErrorHandling, which shows the user what is meant for them.
void forwardToQtErrorHandling(const toolbox::error::event &event);
