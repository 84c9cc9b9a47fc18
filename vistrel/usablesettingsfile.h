#pragma once

#include "vistrel/vistrelglobal.h"

#include <QString>

// Where a QSettings file may be used without waiting on what is there. QSettings opens a FIFO at its
// file until a writer comes; when it writes, QLockFile makes "<file>.lock" and retries for ever a
// lock it can neither make nor judge stale (a folder, a FIFO, a link, a socket or a device there).
// So the file is used only when the file is nothing or a regular file (a link to one counts) and
// its lock is nothing or a regular file itself; a regular lock held by another process is left to
// QLockFile. Otherwise QSettings gets a name under which it reads nothing, writes nothing and takes
// no lock, and keeps its values in memory for the run. Any thread.
struct VISTREL_EXPORT UsableSettingsFile
{
    // The name to give QSettings.
    QString fileName;
    // The settings file or its lock when that is not a regular file; empty when the file is used.
    QString refused;
};

VISTREL_EXPORT UsableSettingsFile usableSettingsFile(const QString &fileName);
