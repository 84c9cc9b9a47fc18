#pragma once

// What the installer's tests share: fake host bundles in temporary application folders, and the
// lines the installer logs.

#include "toolbox/log/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace installertest {

inline const QString releaseIdentifier = "com.adobe.illustrator";
inline const QString betaIdentifier = "com.adobe.illustratorBeta";

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A bundle at `bundlePath` with that identifier and version; a null version leaves the key out.
inline bool makeHostBundle(const QString &bundlePath, const QString &identifier, const QString &version)
{
    QString plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "\t<key>CFBundleIdentifier</key>\n\t<string>"
                    + identifier + "</string>\n";
    if (!version.isNull())
        plist += "\t<key>CFBundleVersion</key>\n\t<string>" + version + "</string>\n";
    plist += "</dict>\n</plist>\n";
    return writeFile(bundlePath + "/Contents/Info.plist", plist.toUtf8());
}

// The plug-in path beside a bundle.
inline QString pluginPathOf(const QString &bundlePath)
{
    return QFileInfo(bundlePath).path() + "/Plug-ins.localized/velumo.aip";
}

// The unprivileged account that plants links in the tests of the child's link rule.
inline const char *const unprivilegedAccount = "nobody";

// Whether this process may give files to the unprivileged account: it runs as root and the account
// exists.
inline bool canGiveAway()
{
    return ::geteuid() == 0 && ::getpwnam(unprivilegedAccount) != nullptr;
}

// Gives `path` itself, a link not followed, to the unprivileged account.
inline bool giveAway(const QString &path)
{
    const passwd *account = ::getpwnam(unprivilegedAccount);
    return account && ::lchown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) == 0;
}

// The unprivileged account as the child names an owner.
inline QString unprivilegedOwner()
{
    const passwd *account = ::getpwnam(unprivilegedAccount);
    return QString(unprivilegedAccount) + " (" + QString::number(account ? account->pw_uid : 0) + ")";
}

// A run of the privileged child's stand-in: whether it ended by itself, its exit status and what it
// wrote.
struct PlanChildRun
{
    bool ended;
    int status;
    QStringList lines;
};

// Runs the child stand-in `program` with `option` on the application folders; one still at work
// after a minute is ended, and the run says so.
inline PlanChildRun runPlanChild(const QString &program, const QString &option,
                                 const QStringList &applicationFolders)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, { option, "--application-folders=" + applicationFolders.join(':') });
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    return { ended, child.exitCode(), QString::fromUtf8(child.readAll()).split('\n') };
}

// The log lines written from its making on, each as "LEVEL: text" without the time stamp. The log
// is this process's, named once.
class LogTail
{
public:
    LogTail()
    {
        static const bool named = (Logger::instance().init("Velumo", "installer-tests.txt"), true);
        Q_UNUSED(named);
        Logger::instance().prepare_file_stream();
        start_ = QFileInfo(path()).size();
    }

    QStringList lines() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(start_))
            return {};
        QStringList lines;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            lines << line.mid(9);
        return lines;
    }

private:
    static QString path()
    {
        return QString::fromStdString(Logger::instance().folder()) + "/installer-tests.txt";
    }

    qint64 start_ = 0;
};

} // namespace installertest
