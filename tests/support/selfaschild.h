#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <sys/types.h>

// Runs this test program again as a child process with `variable` set to `value` in its
// environment, for work that would hang the test if the code it guards waited for ever: the child
// that has not ended within a generous wait is killed. The child's exit code; -1 when it crashed or
// had to be killed.
int runSelfAsChild(const QString &variable, const QString &value);

// How a child ended (its exit code, or -1 as above) and what it printed on standard output and
// standard error together.
struct ChildRun
{
    int exitCode = -1;
    QByteArray output;
};

// Who the child runs as: this test's user, or an ordinary user (a test running as root runs it as
// "nobody", through setpriv), for whom file permissions hold as they do for any user; what such a
// child must write is to belong to ordinaryUserId().
enum class ChildUser { Same, Ordinary };
uid_t ordinaryUserId();

// Runs the child as above, with `added` in its environment, and keeps what it prints.
ChildRun runSelfAsChild(const QProcessEnvironment &added, ChildUser user);
