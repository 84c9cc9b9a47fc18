/*
 * Walks from the installation's application folder down to its plug-ins folder on descriptors with
 * FolderWalk, then names the plug-in only to the "at" calls on the held folder.
 */
#include "installer/pluginfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PluginFolder::PluginFolder(const IllustratorInstallation &installation)
    : walk_(installation.applicationFolder)
{
    // The bundle lies below the application folder: the folders between, then the bundle's entry.
    QStringList names
            = installation.appPath.mid(installation.applicationFolder.size()).split('/', Qt::SkipEmptyParts);
    // For the folder "/A" and the app path "/A/X/Host.app", names is ["X", "Host.app"], so "X" is
    // entered and "Host.app" is taken as the bundle.
    const QString bundle = names.isEmpty() ? QString() : names.takeLast();
    for (const QString &name : qAsConst(names))
        walk_.enter(name);
    walk_.enterFolderHolding(bundle, installation.bundleIdentity);

    const QFileInfo plugin(QDir::fromNativeSeparators(installation.pluginPath));
    // Only the plug-ins folder's own name is entered, from the folder holding the bundle.
    walk_.enter(QFileInfo(plugin.path()).fileName());
    leaf_ = QFile::encodeName(plugin.fileName());
}

bool PluginFolder::holdsPlugin() const
{
    struct stat status;
    // AT_SYMLINK_NOFOLLOW makes a dangling link count as present.
    return ::fstatat(walk_.descriptor(), leaf_.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool PluginFolder::removePlugin() const
{
    // Flag 0 unlinks a file or the link itself, not a folder.
    return ::unlinkat(walk_.descriptor(), leaf_.constData(), 0) == 0;
}

bool PluginFolder::linkPlugin(const QString &target) const
{
    return ::symlinkat(QFile::encodeName(target).constData(), walk_.descriptor(), leaf_.constData()) == 0;
}
