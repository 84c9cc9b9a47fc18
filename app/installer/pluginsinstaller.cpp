/*
 * Holds the discovered installations with the user's ticks and the last error texts, and turns an
 * install request into a plan file run by an elevated copy of the application. findIllustrators
 * filters and orders discovery's results, toggle edits the ticks in place, and install writes the
 * plan from the current ticks, runs the child and then discovers again. Changes reach the QML only
 * through the three change signals.
 */
#include "installer/pluginsinstaller.h"

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"
#include "installer/pluginbuilds.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QDir>
#include <QTemporaryFile>
#include <QVariantMap>

#include <algorithm>

PluginsInstaller::PluginsInstaller(QObject *parent, InstallerLocations locations, PrivilegedRunner runner)
    : QObject(parent), locations_(std::move(locations)), runner_(std::move(runner))
{ }

QVariantList PluginsInstaller::illustrators() const
{
    QVariantList list;
    for (const IllustratorInstallation &installation : installations_) {
        list << QVariantMap { { "name", installation.name },
                              { "path", installation.appPath },
                              { "installed", installation.installed } };
    }
    return list;
}

QString PluginsInstaller::errorTitle() const
{
    return errorTitle_;
}

QString PluginsInstaller::errorDescription() const
{
    return errorDescription_;
}

void PluginsInstaller::findIllustrators()
{
    // The folders fixed at construction; install hands the same list to the child.
    QVector<IllustratorInstallation> found = findIllustratorInstallations(locations_.applicationFolders);
    // Drops each installation whose major version has no plug-in build, such as 15 or 0, whose
    // suffix is null.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const IllustratorInstallation &installation) {
                                   return pluginSuffixForVersion(installation.majorVersion).isNull();
                               }),
                found.end());
    // std::sort is not stable, so installations of one major version may end up in either order.
    std::sort(found.begin(), found.end(),
              [](const IllustratorInstallation &a, const IllustratorInstallation &b) {
                  return a.majorVersion > b.majorVersion;
              });
    installations_ = found;
    emit illustratorsChanged();
}

void PluginsInstaller::toggle(int idx, bool installed)
{
    if (idx >= 0 && idx < installations_.size())
        installations_[idx].installed = installed;
}

bool PluginsInstaller::install()
{
    // The file is removed when install returns, which is after the blocking run has read it.
    QTemporaryFile file;
    if (!file.open()) {
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both)
                << "Can't install extensions: failed to create a temporary file";
        showError("Unable to install plugins.", "Please contact the developers.");
        return false;
    }
    // Only this user may read the plan, or change it before the privileged child reads it.
    const bool written = file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                         && writeInstallationPlan(
                                 file, makeInstallationPlan(installations_, locations_.extensionsFolder))
                         && file.flush();
    // A failure in setting permissions, writing or flushing stops before the child runs, so it
    // never reads a partial plan.
    if (!written) {
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both)
                << "Can't install extensions: failed to write the installation plan";
        showError("Unable to install plugins.", "Please contact the developers.");
        return false;
    }
    const QString planPath = QDir::toNativeSeparators(file.fileName());
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both)
            << "Installation instructions stored to: " << planPath;
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both)
            << "Running child process with extra privileges";

    // The elevation clears the environment: the child is told where this window looked.
    const PrivilegedRunResult result
            = runPrivileged({ "--install-plugins=" + planPath,
                              "--application-folders=" + locations_.applicationFolders.join(':') },
                            runner_);
    // A success brings empty texts, which clears an error left by an earlier attempt.
    errorTitle_ = result.title;
    errorDescription_ = result.description;
    // Runs whatever the outcome, so the ticks shown afterwards come from what lies on disk, not
    // from the user's choices.
    findIllustrators();
    emit errorTitleChanged();
    emit errorDescriptionChanged();
    return result.success;
}

void PluginsInstaller::showError(const QString &title, const QString &description)
{
    errorTitle_ = title;
    errorDescription_ = description;
    emit errorTitleChanged();
    emit errorDescriptionChanged();
}
