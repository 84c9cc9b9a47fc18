#include "installer/planexecution.h"

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"
#include "installer/pluginbuilds.h"
#include "installer/pluginfolder.h"
#include "installer/pluginpathidentity.h"
#include "platform/regularfile.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVariantMap>

#include <optional>
#include <string>

namespace {

void logInformation(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both) << line;
}

void logError(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << line;
}

// The installation found here that the entry is for: its link must be the plug-in path of an
// installation found here and, to install, its target this application's build for it. Null, with
// `refusal` saying why, for any other entry. Paths are compared as they are written, so no "..",
// extra separator or other spelling passes.
const IllustratorInstallation *installationFor(const QString &symlink, const QString &target, bool enabled,
                                               const QVector<IllustratorInstallation> &installations,
                                               const QString &extensionsFolder, QString &refusal)
{
    bool found = false;
    for (const IllustratorInstallation &installation : installations) {
        if (installation.pluginPath != symlink)
            continue;
        found = true;
        const QString build = pluginBuildPath(extensionsFolder, installation.majorVersion);
        if (!enabled || (!build.isNull() && target == build))
            return &installation;
    }
    refusal = found ? "the target is not this application's plug-in build for that host"
                    : "the link is not the plug-in path of a host installation found on this computer";
    return nullptr;
}

// What became of an entry's step.
enum class Step {
    Done,
    Failed,
    Skipped, // nothing was there to remove
};

// Makes the link in the held folder, first removing what lies in its place. A bundle may hold the
// builds of some hosts only: a link to a build that is not there would load nothing, so none is
// made and what lies in its place stays.
Step installLink(const PluginFolder &folder, const QString &symlink, const QString &target)
{
    const QString step = "Installing " + symlink + " -> " + target + "... ";
    if (folder.state() != PluginFolder::State::Open) {
        logError(step + "FAILED");
        return Step::Failed;
    }
    if (!QFileInfo(target).isFile()) {
        logError(step + "FAILED: no plug-in build at the target");
        return Step::Failed;
    }
    if (folder.holdsPlugin()) {
        logInformation("Symlink " + symlink + " already exists. Trying to remove it first");
        if (!folder.removePlugin()) {
            logError(" - FAILED, skipping this Illustrator");
            return Step::Failed;
        }
        logInformation(" - removed successfully");
    }
    if (!folder.linkPlugin(target)) {
        logError(step + "FAILED");
        return Step::Failed;
    }
    logInformation(step + "OK");
    return Step::Done;
}

// Removes the file or link at symlink in the held folder, never what a link points to.
Step removeLink(const PluginFolder &folder, const QString &symlink)
{
    const bool open = folder.state() == PluginFolder::State::Open;
    if (folder.state() == PluginFolder::State::Missing || (open && !folder.holdsPlugin())) {
        logInformation("Skipping " + symlink + " as it does not exist");
        return Step::Skipped;
    }
    const QString step = "Removing " + symlink + "... ";
    if (!open || !folder.removePlugin()) {
        logError(step + "FAILED");
        return Step::Failed;
    }
    logInformation(step + "OK");
    return Step::Done;
}

} // namespace

int runPlanFile(const QString &planPath, const InstallerLocations &locations)
{
    // Opened once and read from that descriptor: whoever put the plan there cannot swap in a named
    // pipe, a device or a link after it was looked at.
    platform::RegularFile file(QFile::encodeName(planPath).toStdString());
    if (file.state() == platform::RegularFile::State::Missing) {
        logInformation(" - Error: File not found");
        return 2;
    }
    if (file.state() != platform::RegularFile::State::Open) {
        logInformation(" - Error: Can't open file");
        return 2;
    }
    std::string bytes;
    const bool read = file.read(std::size_t(maximumPlanFileSize) + 1, bytes);
    const std::optional<QVariantList> plan
            = read ? readInstallationPlan(QByteArray::fromStdString(bytes)) : std::nullopt;
    if (!plan) {
        logError(" - Error: Can't read the installation plan");
        return 2;
    }
    return executePlan(*plan, findIllustratorInstallations(locations.applicationFolders),
                       locations.extensionsFolder);
}

int executePlan(const QVariantList &plan, const QVector<IllustratorInstallation> &installations,
                const QString &extensionsFolder)
{
    logInformation("Installation plan:");
    for (const QVariant &entry : plan) {
        const QVariantMap map = entry.toMap();
        logInformation(" - symlink: " + map.value("symlink").toString() + " -> target: "
                       + map.value("target").toString() + ", install: " + map.value("enabled").toString());
    }
    logInformation("Processing according to the plan");
    int errors = 0;
    // The plug-in paths acted on so far. A second entry for one would undo the first one's step, or
    // link the plug-in twice; it is compared by where it lies on disk, so no other spelling passes.
    // An entry refused, or with nothing to remove, did nothing that a later one could undo.
    QSet<QString> actedOn;
    for (const QVariant &entry : plan) {
        const QVariantMap map = entry.toMap();
        const QString symlink = map.value("symlink").toString();
        const QString target = map.value("target").toString();
        const bool enabled = map.value("enabled").toBool();
        QString refusal;
        const IllustratorInstallation *installation = nullptr;
        const QString identity = pluginPathIdentity(symlink);
        if (actedOn.contains(identity))
            refusal = "an earlier entry of the plan names the same plug-in path";
        else
            installation
                    = installationFor(symlink, target, enabled, installations, extensionsFolder, refusal);
        std::optional<PluginFolder> folder;
        if (installation) {
            folder.emplace(*installation);
            if (folder->state() == PluginFolder::State::Refused)
                refusal = folder->problem();
        }
        if (!refusal.isNull()) {
            logError("Refusing " + symlink + " -> " + target + ": " + refusal);
            ++errors;
            continue;
        }
        const Step step = enabled ? installLink(*folder, symlink, target) : removeLink(*folder, symlink);
        if (step == Step::Failed)
            ++errors;
        if (step != Step::Skipped)
            actedOn.insert(identity);
    }
    logInformation("Installation done. Number of errors: " + QString::number(errors));
    return errors > 0 ? 1 : 0;
}

int uninstallAll(const InstallerLocations &locations)
{
    const QVector<IllustratorInstallation> installations
            = findIllustratorInstallations(locations.applicationFolders);
    QVariantList plan;
    for (const IllustratorInstallation &installation : installations) {
        if (installation.installed)
            plan << QVariantMap { { "symlink", installation.pluginPath }, { "enabled", false } };
    }
    return executePlan(plan, installations, locations.extensionsFolder);
}
