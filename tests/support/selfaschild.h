#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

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

// Who the child runs as: this test's user, or one for whom file permissions hold as they do for any
// user. A test running as root runs it as root without capabilities (through setpriv), which may not
// pass a permission either, yet, unlike another account, still reaches the build wherever the
// checkout lies.
enum class ChildUser { Same, Ordinary };

// Runs the child as above, with `added` in its environment, and keeps what it prints.
ChildRun runSelfAsChild(const QProcessEnvironment &added, ChildUser user);

// The same, started through `starter`, a command line that ends with the program it runs (this test
// program's path is added to it), such as unshare's.
ChildRun runSelfThrough(const QStringList &starter, const QProcessEnvironment &added);
