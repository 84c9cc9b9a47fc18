#include "installer/illustratordiscovery.h"

#include "installer/pluginbuilds.h"
#include "installer/pluginfolder.h"
#include "installer/pluginpathidentity.h"
#include "platform/applicationlookup.h"
#include "platform/bundleinfo.h"
#include "platform/nativestring.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/system/stringconversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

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

IllustratorInstallation installationAt(const platform::FoundApplication &found)
{
    IllustratorInstallation installation;
    installation.name = fromPlatform(platform::bundleDisplayName(found.path));
    if (found.identifier == betaIdentifier && !installation.name.contains("Beta"))
        installation.name += " (Beta)";
    installation.majorVersion = platform::integerValue(found.version);
    installation.appPath = fromPlatform(found.path);
    installation.pluginPath = QDir::toNativeSeparators(QFileInfo(installation.appPath).path()
                                                       + "/Plug-ins.localized/velumo.aip");
    installation.installed = somethingAt(installation.pluginPath);
    installation.applicationFolder = fromPlatform(found.folder);
    installation.linkOnTheWay = fromPlatform(found.link);
    return installation;
}

// Records the bundle found and logs it, or leaves it out with a log line when its path is not
// UTF-8: the installation's paths travel as text, to the window's list, in the plan and back to the
// disk, and such a name would come back as other bytes, naming another folder.
void addInstallation(const platform::FoundApplication &found, QVector<IllustratorInstallation> &installations)
{
    if (QFile::encodeName(fromPlatform(found.path)).toStdString() != found.path) {
        logError(" - Skipping '" + fromPlatform(found.path) + "': its path is not valid UTF-8");
        return;
    }
    const IllustratorInstallation installation = installationAt(found);
    installations.append(installation);
    logInformation(" - Found '" + installation.name + "' at '" + installation.appPath + "', major version is "
                   + QString::number(installation.majorVersion)
                   + ", original was: " + fromPlatform(found.version));
}

// An installation whose plug-in path the privileged child acts on: no link between the application
// folder and the bundle or its plug-ins folder.
bool acceptedByTheChild(const IllustratorInstallation &installation)
{
    return PluginFolder(installation).state() != PluginFolder::State::Refused;
}

// Whether `a` rather than `b` decides the build for the plug-in folder they share: one whose plug-in
// path the child acts on before one it refuses, so that a link to a host's folder hides no host;
// then a version the plug-in is built for before any other, so that an unsupported host hides no
// supported one; then the newer version.
bool decidesBefore(const IllustratorInstallation &a, bool aAccepted, const IllustratorInstallation &b,
                   bool bAccepted)
{
    if (aAccepted != bAccepted)
        return aAccepted;
    const bool aBuilt = !pluginSuffixForVersion(a.majorVersion).isNull();
    const bool bBuilt = !pluginSuffixForVersion(b.majorVersion).isNull();
    if (aBuilt != bBuilt)
        return aBuilt;
    return a.majorVersion > b.majorVersion;
}

// One installation per plug-in folder: where several hosts share one, because their bundles lie in
// one folder or their plug-ins folders are one folder on disk, there is one plug-in for all of them,
// and one entry may neither link it for one host while another entry removes it, nor link it twice.
// The host that decides the build is kept in its place; the others are logged.
QVector<IllustratorInstallation> onePerPluginFolder(const QVector<IllustratorInstallation> &found)
{
    QVector<QString> identities;
    QVector<bool> accepted;
    QHash<QString, int> deciding;
    for (int i = 0; i < found.size(); ++i) {
        identities << pluginPathIdentity(found[i].pluginPath);
        accepted << acceptedByTheChild(found[i]);
        const auto kept = deciding.find(identities[i]);
        if (kept == deciding.end())
            deciding.insert(identities[i], i);
        else if (decidesBefore(found[i], accepted[i], found[*kept], accepted[*kept]))
            *kept = i;
    }
    QVector<IllustratorInstallation> installations;
    for (int i = 0; i < found.size(); ++i) {
        const IllustratorInstallation &kept = found[deciding.value(identities[i])];
        if (&kept == &found[i])
            installations << found[i];
        else
            logInformation(" - '" + found[i].name + "' at '" + found[i].appPath
                           + "' shares the plug-in folder of '" + kept.name + "' at '" + kept.appPath + "'");
    }
    return installations;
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
    const auto logRefusal = [](const std::string &bundle, const std::string &reason) {
        logError(" - Skipping '" + fromPlatform(bundle) + "': its Info.plist " + fromPlatform(reason));
    };
    std::vector<std::string> folders;
    for (const QString &folder : applicationFolders)
        folders.push_back(QFile::encodeName(folder).toStdString());

    QVector<IllustratorInstallation> found;
    for (const platform::FoundApplication &application : platform::applicationsForBundleIdentifiers(
                 { releaseIdentifier, betaIdentifier }, folders, logRefusal))
        addInstallation(application, found);
    const QVector<IllustratorInstallation> installations = onePerPluginFolder(found);
    logInformation(" - Done");
    return installations;
}
