/*
 * Relaunches the running test executable as a child process with extra environment variables,
 * bounded by the generous wait. The first overload forwards the child's output to this process and
 * returns only the exit code. The other two merge standard output and error, keep them with the
 * code, and may start the child through a command such as setpriv.
 */
#include "tests/support/selfaschild.h"

#include "tests/support/generouswait.h"

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

namespace {

// Starts the child and waits for it, killing it once the wait is over.
int finish(QProcess &child, const QString &program, const QStringList &arguments)
{
    child.start(program, arguments);
    // On timeout the child is killed and waited for before returning -1, so it does not outlive
    // the test.
    if (!child.waitForFinished(generousWait)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    // A crash gives -1 rather than whatever exit code QProcess reports.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

} // namespace

int runSelfAsChild(const QString &variable, const QString &value)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    child.setProcessEnvironment(environment);
    // Forwarded channels send the child's output straight to the test's own output, so none of it
    // is kept.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    return finish(child, QCoreApplication::applicationFilePath(), QStringList());
}

ChildRun runSelfAsChild(const QProcessEnvironment &added, ChildUser user)
{
    // Only a root test is stripped of capabilities; any other user already meets file permissions,
    // so its child runs unchanged.
    if (user == ChildUser::Ordinary && ::geteuid() == 0)
        return runSelfThrough({ "setpriv", "--inh-caps=-all", "--ambient-caps=-all", "--bounding-set=-all" },
                              added);
    return runSelfThrough({}, added);
}

ChildRun runSelfThrough(const QStringList &starter, const QProcessEnvironment &added)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added variables replace inherited ones of the same name.
    environment.insert(added);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = starter + QStringList { QCoreApplication::applicationFilePath() };
    ChildRun run;
    // With no starter the command is just the program; with setpriv's list, the program becomes
    // the last argument.
    run.exitCode = finish(child, command.first(), command.mid(1));
    // Read after the child has ended or been killed, so this holds everything it printed on both
    // channels.
    run.output = child.readAll();
    return run;
}
