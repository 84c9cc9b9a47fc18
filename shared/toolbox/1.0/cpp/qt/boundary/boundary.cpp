/*
 * Reports an exception stopped by catchAtBoundary. Log writes an error line naming the function;
 * otherwise the exception is raised as an error event shown as a warning. The function is
 * noexcept, so an exception thrown by a handler would end the program; such a failure is logged
 * instead.
 */
#include "toolbox/qt/boundary/boundary.h"

#include "toolbox/error/dispatcher.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

namespace toolbox::qt::detail {

namespace {

void log(const std::string &what, const error::location &where)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << where.function << ": " << what;
}

} // namespace

void reportCaught(const std::string &what, const error::location &where, Caught caught) noexcept
{
    if (caught == Caught::Log) {
        log(what, where);
        return;
    }
    try {
        error::notify(what, what, where, error::shownWarning);
    } catch (const std::exception &e) {
        log("an error handler failed on \"" + what + "\": " + e.what(), where);
    } catch (...) {
        log("an error handler failed on \"" + what + "\"", where);
    }
}

} // namespace toolbox::qt::detail
