#include "installer/illustratordiscovery.h"

#include "log/logger.h"
#include "log/logstream.h"
#include "platform/applicationlookup.h"
#include "platform/bundleinfo.h"
#include "platform/nativestring.h"
#include "system/stringconversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

const char releaseIdentifier[] = "com.adobe.illustrator";
const char betaIdentifier[] = "com.adobe.illustratorBeta";

QString fromPlatform(const std::string &text)
{
    const platform::NativeString native(text.data(), text.size());
    return fromNSString(&native);
}

void logInformation(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both) << line;
}

void logError(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << line;
}

IllustratorInstallation installationAt(const std::string &bundle, const std::string &identifier,
                                       const std::string &version)
{
    IllustratorInstallation installation;
    installation.name = fromPlatform(platform::bundleDisplayName(bundle));
    if (identifier == betaIdentifier && !installation.name.contains("Beta"))
        installation.name += " (Beta)";
    installation.majorVersion = platform::integerValue(version);
    installation.appPath = fromPlatform(bundle);
    installation.pluginPath = QDir::toNativeSeparators(QFileInfo(installation.appPath).path()
                                                       + "/Plug-ins.localized/velumo.aip");
    installation.installed = somethingAt(installation.pluginPath);
    return installation;
}

} // namespace

bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QStringList defaultApplicationFolders()
{
    QStringList folders;
    for (const std::string &folder : platform::defaultApplicationFolders())
        folders << fromPlatform(folder);
    return folders;
}

QVector<IllustratorInstallation> findIllustratorInstallations(const QStringList &applicationFolders)
{
    logInformation("Searching for Illustrator installations");
    std::vector<std::string> folders;
    for (const QString &folder : applicationFolders)
        folders.push_back(QFile::encodeName(folder).toStdString());

    // Each identifier's lookup reads every bundle, so a refused one is reported by both.
    std::set<std::string> refused;
    const auto logRefusal = [&refused](const std::string &bundle, const std::string &reason) {
        if (refused.insert(bundle).second)
            logError(" - Skipping '" + fromPlatform(bundle) + "': its Info.plist " + fromPlatform(reason));
    };

    QVector<IllustratorInstallation> installations;
    for (const char *identifier : { releaseIdentifier, betaIdentifier }) {
        for (const std::string &bundle :
             platform::applicationsForBundleIdentifier(identifier, folders, logRefusal)) {
            // The installation's paths travel as text, to the window's list, in the plan and back to
            // the disk; a name that is not UTF-8 would come back as other bytes, naming another folder.
            if (QFile::encodeName(fromPlatform(bundle)).toStdString() != bundle) {
                logError(" - Skipping '" + fromPlatform(bundle) + "': its path is not valid UTF-8");
                continue;
            }
            const std::string version = platform::bundleInfoString(bundle, "CFBundleVersion");
            const IllustratorInstallation installation = installationAt(bundle, identifier, version);
            installations.append(installation);
            logInformation(" - Found '" + installation.name + "' at '" + installation.appPath
                           + "', major version is " + QString::number(installation.majorVersion)
                           + ", original was: " + fromPlatform(version));
        }
    }
    logInformation(" - Done");
    return installations;
}
