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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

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

// The folder holding the bundle of an entry that is a link to a bundle, where the lookup of
// applications places that bundle; empty for any other entry.
std::string folderOfLinkedBundle(const std::string &entry)
{
    struct stat status;
    if (::lstat(entry.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return {};
    const std::unique_ptr<char, decltype(&std::free)> bundle(::realpath(entry.c_str(), nullptr), &std::free);
    return bundle ? std::filesystem::path(bundle.get()).parent_path().string() : std::string();
}

// Whether the bytes read as a text that names them again: the installation's paths travel as text,
// to the window's list, in the plan and back to the disk, and other bytes would name another folder.
bool travelsAsText(const std::string &path)
{
    return QFile::encodeName(fromPlatform(path)).toStdString() == path;
}

IllustratorInstallation installationAt(const platform::FoundApplication &found,
                                       const std::string &linkedFolder)
{
    IllustratorInstallation installation;
    installation.name = fromPlatform(platform::bundleDisplayName(found.path));
    if (found.identifier == betaIdentifier && !installation.name.contains("Beta"))
        installation.name += " (Beta)";
    installation.majorVersion = platform::integerValue(found.version);
    installation.appPath = fromPlatform(found.path);
    const QString folder
            = linkedFolder.empty() ? QFileInfo(installation.appPath).path() : fromPlatform(linkedFolder);
    installation.pluginPath = QDir::toNativeSeparators(folder + "/Plug-ins.localized/velumo.aip");
    installation.installed = somethingAt(installation.pluginPath);
    installation.applicationFolder = fromPlatform(found.folder);
    installation.bundleIdentity = found.identity;
    return installation;
}

// Records the bundle found and logs it, or leaves it out with a log line when a path of its is not
// UTF-8.
void addInstallation(const platform::FoundApplication &found, QVector<IllustratorInstallation> &installations)
{
    const std::string linkedFolder = folderOfLinkedBundle(found.path);
    if (!travelsAsText(found.path) || !travelsAsText(linkedFolder)) {
        logError(" - Skipping '" + fromPlatform(found.path) + "': its path is not valid UTF-8");
        return;
    }
    const IllustratorInstallation installation = installationAt(found, linkedFolder);
    installations.append(installation);
    logInformation(" - Found '" + installation.name + "' at '" + installation.appPath + "', major version is "
                   + QString::number(installation.majorVersion)
                   + ", original was: " + fromPlatform(found.version));
}

// An installation whose plug-in path the privileged child acts on: nothing on the way to its
// plug-ins folder that the child refuses.
bool acceptedByTheChild(const IllustratorInstallation &installation)
{
    return PluginFolder(installation).state() != PluginFolder::State::Refused;
}

// Whether `a` rather than `b` decides the build for the plug-in folder they share: one whose plug-in
// path the child acts on before one it refuses, so that a host behind a refused link hides none;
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
