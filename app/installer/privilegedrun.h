#pragma once

#include "platform/administratorrun.h"

#include <QString>
#include <QStringList>

// What the installer runs with administrator rights: the application itself by default.
struct PrivilegedRunner
{
    PrivilegedRunner();

    QString program;
    platform::Elevation elevation;
};

// The outcome of the privileged run as the installer's error page shows it; both texts are empty on
// success.
struct PrivilegedRunResult
{
    bool success = false;
    QString title;
    QString description;
};

// The title and description for the platform's error number of the run and its message.
PrivilegedRunResult privilegedRunResult(int errorNumber, const QString &message);

// Runs the runner's program with `arguments`, each handed on unchanged, with administrator rights,
// and waits until it has ended or the user declined. Blocks the calling thread.
PrivilegedRunResult runPrivileged(const QStringList &arguments, const PrivilegedRunner &runner = {});
