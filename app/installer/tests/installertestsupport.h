#pragma once

// What the installer's tests share: fake host bundles in temporary application folders, and the
// lines the installer logs.

#include "toolbox/log/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace installertest {

inline const QString releaseIdentifier = "com.adobe.illustrator";
inline const QString betaIdentifier = "com.adobe.illustratorBeta";

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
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
