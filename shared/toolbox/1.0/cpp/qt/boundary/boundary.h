#pragma once

#include "toolbox/error/event.h"

#include <exception>
#include <string>

namespace toolbox::qt {

// What becomes of an exception stopped at the boundary.
enum class Caught {
    Raise, // an error event shown to the user as a warning: a fault of the code that was called in
    Log, // an error line in the log: a fault of code beyond it (a receiver, a callback)
};

namespace detail {
// A handler that throws while the event is raised is logged, never passed on.
void reportCaught(const std::string &what, const error::location &where, Caught caught) noexcept;
} // namespace detail

// Runs an action where Qt or the QML engine called in (a slot, a property read or write, an
// invokable). An exception must not unwind through Qt's signal delivery or the QML engine, which ends
// the program; so whatever the action throws stops here and is raised or logged. Returns whether the
// action finished. Runs on the calling thread.
template<typename Action>
bool catchAtBoundary(const error::location &where, Action &&action, Caught caught = Caught::Raise) noexcept
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        detail::reportCaught(e.what(), where, caught);
    } catch (...) {
        detail::reportCaught("unknown exception", where, caught);
    }
    return false;
}

} // namespace toolbox::qt
