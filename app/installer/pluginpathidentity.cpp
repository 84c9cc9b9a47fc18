/*
 * Joins the holding folder's device and inode, or its path when stat fails, with the plug-in's
 * file name.
 */
#include "installer/pluginpathidentity.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

QString pluginPathIdentity(const QString &pluginPath)
{
    const QFileInfo plugin(pluginPath);
    struct stat status;
    // stat rather than lstat, so a link to the folder gives its target's device and inode.
    const QString folder = ::stat(QFile::encodeName(plugin.path()).constData(), &status) == 0
                                   ? QString("inode %1 on device %2").arg(status.st_ino).arg(status.st_dev)
                                   : "path " + plugin.path();
    return folder + ", " + plugin.fileName();
}
