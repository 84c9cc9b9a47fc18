/*
 * Keeps the process-wide handler list and turns each notify overload into one event passed to
 * dispatch, which calls the handlers in list order on the caller's thread.
 */
#include "toolbox/error/dispatcher.h"

#include <list>

namespace toolbox::error {

namespace {

// As a function-local static, the list is built on first use, so add_handler works even from other
// files' static initialisers.
std::list<handler> &handlers()
{
    static std::list<handler> list;
    return list;
}

} // namespace

void add_handler(handler h)
{
    handlers().push_back(std::move(h));
}

void notify(const char *message, const char *details, const location &where, flags bits)
{
    // Null pointers become empty strings before the call is forwarded to the std::string overload.
    notify(std::string(message ? message : ""), std::string(details ? details : ""), where, bits);
}

void notify(const std::string &message, const std::string &details, const location &where, flags bits)
{
    const event e { bits, where, message, details };
    dispatch(e);
}

void notify(const std::exception &e, const location &where)
{
    // The exception's own flag, if any, is ignored: every exception is raised as show and fatal.
    notify(e.what(), e.what(), where, show | fatal);
}

void dispatch(const event &e)
{
    for (const handler &h : handlers())
        h(e);
}

} // namespace toolbox::error
