#include "qt/boundary/boundary.h"

#include "error/dispatcher.h"
#include "log/logger.h"
#include "log/logstream.h"

namespace toolbox::qt::detail {

void reportCaught(const std::string &what, const error::location &where) noexcept
{
    try {
        error::notify(what, what, where, error::show | error::warning);
    } catch (const std::exception &e) {
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both)
                << "An error handler failed on \"" << what << "\": " << e.what();
    } catch (...) {
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both)
                << "An error handler failed on \"" << what << "\"";
    }
}

} // namespace toolbox::qt::detail
