#pragma once

#include <QtGlobal>

// Writes Qt's own messages to the application's log: debug messages are dropped, information as
// information, warnings as warnings, critical and fatal messages as errors, each to the log file
// and standard output. Any thread.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
