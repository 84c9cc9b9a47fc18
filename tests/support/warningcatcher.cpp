/*
 * Installs a process-wide message handler while a catcher lives. The handler records warnings and
 * worse into the one active catcher and still passes every message to the handler installed before
 * it.
 */
#include "tests/support/warningcatcher.h"

namespace {
WarningCatcher *active = nullptr;
}

WarningCatcher::WarningCatcher() : previous(qInstallMessageHandler(&WarningCatcher::handle))
{
    active = this;
}

WarningCatcher::~WarningCatcher()
{
    active = nullptr;
    qInstallMessageHandler(previous);
}

void WarningCatcher::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug and info messages are passed on but not recorded.
    if (active && type != QtDebugMsg && type != QtInfoMsg)
        active->caught.append(message);
    if (active && active->previous)
        active->previous(type, context, message);
}
