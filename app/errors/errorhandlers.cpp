/*
 * Turns an error event into log lines or passes it to the Qt-side handling. levelOf gives warning
 * level only to events with the warning flag; all others log as errors. logUserMessage stays
 * silent unless the event has the show flag.
 */
#include "errors/errorhandlers.h"

#include "errors/qterrorhandling.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

namespace {

int levelOf(const toolbox::error::event &event)
{
    return (event.flags & toolbox::error::warning) ? LogLevel::Warning : LogLevel::Error;
}

} // namespace

void logErrorEvent(const toolbox::error::event &event)
{
    logstream(Logger::instance(), levelOf(event), LogSink::Both)
            << "Error dispatcher got " << ((event.flags & toolbox::error::fatal) ? "fatal" : "non-fatal")
            << " event at location '" << event.location.function << "' message = " << event.details;
}

void logUserMessage(const toolbox::error::event &event)
{
    if (!(event.flags & toolbox::error::show))
        return;
    logstream(Logger::instance(), levelOf(event), LogSink::Both) << event.message << "\n";
}

void forwardToQtErrorHandling(const toolbox::error::event &event)
{
    QtErrorHandling::instance().report(event);
}
