#include "tests/support/selfaschild.h"

#include "tests/support/generouswait.h"

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

// Starts the child and waits for it, killing it once the wait is over.
int finish(QProcess &child, const QString &program, const QStringList &arguments)
{
    child.start(program, arguments);
    if (!child.waitForFinished(generousWait)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

} // namespace

int runSelfAsChild(const QString &variable, const QString &value)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    return finish(child, QCoreApplication::applicationFilePath(), QStringList());
}

uid_t ordinaryUserId()
{
    return ::geteuid() == 0 ? nobody : ::geteuid();
}

ChildRun runSelfAsChild(const QProcessEnvironment &added, ChildUser user)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(added);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments;
    if (user == ChildUser::Ordinary && ::geteuid() == 0) {
        arguments = QStringList { "--reuid=" + QString::number(nobody), "--regid=" + QString::number(nobody),
                                  "--clear-groups", program };
        program = QStringLiteral("setpriv");
    }
    ChildRun run;
    run.exitCode = finish(child, program, arguments);
    run.output = child.readAll();
    return run;
}
