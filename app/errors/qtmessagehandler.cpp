/*
 * Maps each Qt message type to a log level and a set of sinks, then streams the message to the
 * application's logger.
 */
#include "errors/qtmessagehandler.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

void qtMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical and fatal messages keep these defaults: error level, written to both sinks.
    int level = LogLevel::Error;
    std::uint8_t sinks = LogSink::Both;
    switch (type) {
    case QtDebugMsg:
        level = LogLevel::Debug;
        sinks = 0;
        break;
    case QtInfoMsg:
        level = LogLevel::Information;
        break;
    case QtWarningMsg:
        level = LogLevel::Warning;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        break;
    }
    logstream(Logger::instance(), level, sinks) << message;
}
