#pragma once

#include <QString>

// What a folder is on disk, its device and inode, whatever path names it: two paths to one folder
// (a link, "." or a doubled separator on the way) give one identity. A folder that cannot be looked
// at is known by its path. Any thread.
QString folderIdentity(const QString &folder);
