/*
 * Runs the program with administrator rights and maps the platform's error number and message onto
 * the error page's title and description. Program and arguments are passed in the file system's
 * encoding.
 */
#include "installer/privilegedrun.h"

#include <QCoreApplication>
#include <QFile>

// By default the child is a second run of this same executable.
PrivilegedRunner::PrivilegedRunner() : program(QCoreApplication::applicationFilePath()) { }

PrivilegedRunResult privilegedRunResult(int errorNumber, const QString &message)
{
    switch (errorNumber) {
    case 0:
        return { true, QString(), QString() };
    case 1:
        return {
            false, "Some of the installation operations failed",
            "Please make sure that no copies of Illustrator is running and you have enough privileges to "
            "perform the operation."
        };
    case 2:
        return {
            false, "Fatal error",
            "Problems with accessing installation configuration file. Make sure you allowed Velumo Installer "
            "full access to your computer when prompted."
        };
    case -128:
        return {
            false, "Authorization error",
            "Please allow Velumo Installer to make changes to your system, so it can install the plugins."
        };
    // Any other number shows both the number and the platform's message; for example, 5 with "x"
    // gives "Error code is 5" and "Error message is: x".
    default:
        return { false, "Unknown error",
                 QString("Error code is %1\nError message is: %2\n\nPlease report this to developers")
                         .arg(QString::number(errorNumber), message) };
    }
}

PrivilegedRunResult runPrivileged(const QStringList &arguments, const PrivilegedRunner &runner)
{
    std::vector<std::string> words;
    // Each argument stays one word of its own; nothing is joined or quoted here.
    for (const QString &argument : arguments)
        words.push_back(QFile::encodeName(argument).toStdString());
    const platform::PrivilegedOutcome outcome = platform::runWithAdministratorRights(
            QFile::encodeName(runner.program).toStdString(), words, runner.elevation);
    return privilegedRunResult(outcome.errorNumber, QFile::decodeName(outcome.message.c_str()));
}
