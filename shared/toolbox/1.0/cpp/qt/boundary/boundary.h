#pragma once

#include "error/event.h"

#include <exception>
#include <string>

namespace toolbox::qt {

namespace detail {
// Raises the error event for what an action threw; a handler that throws in turn is logged, never
// passed on.
void reportCaught(const std::string &what, const error::location &where) noexcept;
} // namespace detail

// Runs an action where Qt or the QML engine called in (a slot, a property read or write, an
// invokable). An exception must not unwind through Qt's signal delivery or the QML engine, which ends
// the program; so whatever the action throws stops here and is raised as an error event shown to the
// user as a warning. Returns whether the action finished. Runs on the calling thread.
template<typename Action>
bool catchAtBoundary(const error::location &where, Action &&action) noexcept
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        detail::reportCaught(e.what(), where);
    } catch (...) {
        detail::reportCaught("Unknown error", where);
    }
    return false;
}

} // namespace toolbox::qt
