/*
 * Identifies a folder by the inode and device numbers from stat, falling back to its path when
 * stat fails.
 */
#include "installer/folderidentity.h"

#include <QFile>

#include <sys/stat.h>

QString folderIdentity(const QString &folder)
{
    struct stat status;
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return "path " + folder;
    return QString("inode %1 on device %2").arg(status.st_ino).arg(status.st_dev);
}
