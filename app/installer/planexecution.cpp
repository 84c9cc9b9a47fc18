#include "installer/planexecution.h"

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"
#include "installer/pluginbuilds.h"
#include "log/logger.h"
#include "log/logstream.h"

#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

namespace {

void logInformation(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both) << line;
}

void logError(const QString &line)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << line;
}

// Why an entry may not be carried out, or a null text when it may: its link must be the plug-in path
// of an installation found here and, to install, its target this application's build for it. Paths
// are compared as they are written, so no "..", extra separator or other spelling passes.
QString refusal(const QString &symlink, const QString &target, bool enabled,
                const QVector<IllustratorInstallation> &installations, const QString &extensionsFolder)
{
    bool found = false;
    for (const IllustratorInstallation &installation : installations) {
        if (installation.pluginPath != symlink)
            continue;
        found = true;
        const QString build = pluginBuildPath(extensionsFolder, installation.majorVersion);
        if (!enabled || (!build.isNull() && target == build))
            return QString();
    }
    return found ? "the target is not this application's plug-in build for that host"
                 : "the link is not the plug-in path of a host installation found on this computer";
}

// Makes the link, first removing what lies in its place. False when a step failed.
bool installLink(const QString &symlink, const QString &target)
{
    if (somethingAt(symlink)) {
        logInformation("Symlink " + symlink + " already exists. Trying to remove it first");
        if (!QFile::remove(symlink)) {
            logError(" - FAILED, skipping this Illustrator");
            return false;
        }
        logInformation(" - removed successfully");
    }
    const QString step = "Installing " + symlink + " -> " + target + "... ";
    if (!QFile::link(target, symlink)) {
        logError(step + "FAILED");
        return false;
    }
    logInformation(step + "OK");
    return true;
}

// Removes the file or link at symlink, never what a link points to. False when that failed.
bool removeLink(const QString &symlink)
{
    if (!somethingAt(symlink)) {
        logInformation("Skipping " + symlink + " as it does not exist");
        return true;
    }
    const QString step = "Removing " + symlink + "... ";
    if (!QFile::remove(symlink)) {
        logError(step + "FAILED");
        return false;
    }
    logInformation(step + "OK");
    return true;
}

} // namespace

int runPlanFile(const QString &planPath, const InstallerLocations &locations)
{
    const QFileInfo info(planPath);
    if (!info.exists() && !info.isSymLink()) {
        logInformation(" - Error: File not found");
        return 2;
    }
    QFile file(planPath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        logInformation(" - Error: Can't open file");
        return 2;
    }
    const std::optional<QVariantList> plan = readInstallationPlan(file.read(maximumPlanFileSize + 1));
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
    for (const QVariant &entry : plan) {
        const QVariantMap map = entry.toMap();
        const QString symlink = map.value("symlink").toString();
        const QString target = map.value("target").toString();
        const bool enabled = map.value("enabled").toBool();
        const QString reason = refusal(symlink, target, enabled, installations, extensionsFolder);
        if (!reason.isNull()) {
            logError("Refusing " + symlink + " -> " + target + ": " + reason);
            ++errors;
        } else if (!(enabled ? installLink(symlink, target) : removeLink(symlink))) {
            ++errors;
        }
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
