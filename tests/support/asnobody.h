#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The command line that runs `program` as "nobody" through setpriv, up to the "--" that its own
// arguments follow; for a test running as root. Where the program lies in a folder "nobody" may not
// enter (a checkout in root's home), "nobody" may also read and search every folder: it still
// writes only where "nobody" may, so it is as much another, unprivileged user as a test needs.
inline QStringList asNobody(const QString &program)
{
    const QStringList nobody { "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups" };
    const QStringList reaches = nobody + QStringList { "--", "test", "-x", program };
    if (QProcess::execute(reaches.first(), reaches.mid(1)) == 0)
        return nobody + QStringList { "--" };
    return nobody + QStringList { "--inh-caps=+dac_read_search", "--ambient-caps=+dac_read_search", "--" };
}
