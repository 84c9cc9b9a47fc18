#pragma once

#include "toolbox/error/event.h"

#include <exception>

// The process-wide channel for errors someone should hear about. The handler list lives until
// process exit and only grows. Events may be raised on any thread; handlers run synchronously on
// the raising thread, in registration order, with no lock held. The list itself is not locked:
// register every handler before an event can be raised on another thread.
namespace toolbox::error {

// Appends a handler to the end of the list.
void add_handler(handler h);

// Build one event and dispatch it. A null C string counts as an empty text.
void notify(const char *message, const char *details, const location &where, flags bits);
void notify(const std::string &message, const std::string &details, const location &where, flags bits);
// Show and fatal; message and details are both e.what().
void notify(const std::exception &e, const location &where);

// Calls every handler with the event, first registered first. A handler that throws ends the
// dispatch and the exception reaches the caller; an empty handler throws std::bad_function_call.
void dispatch(const event &e);

} // namespace toolbox::error
