/*
 * Writes one information line to both log sinks, naming the version and the operating system with
 * its version.
 */
#include "startup/startupbanner.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/system/systeminfo.h"

void logStartupBanner(const QString &version)
{
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both)
            << "Velumo " << version << ", running on " << SystemInfo::osName() << " "
            << SystemInfo::osVersionString();
}
