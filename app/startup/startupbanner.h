#pragma once

#include <QString>

// Logs "Velumo <version>, running on <system> <system version>" as one information line, to the
// log file and standard output. Any thread.
void logStartupBanner(const QString &version);
