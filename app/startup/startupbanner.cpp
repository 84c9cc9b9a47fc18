#include "startup/startupbanner.h"

#include "log/logger.h"
#include "log/logstream.h"
#include "system/systeminfo.h"

void logStartupBanner(const QString &version)
{
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both)
            << "Velumo " << version << ", running on " << SystemInfo::osName() << " "
            << SystemInfo::osVersionString();
}
