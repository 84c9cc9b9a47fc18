#pragma once

#include <QString>

// Where a plug-in path lies on disk, whatever spelling names it: the device and inode of the folder
// holding it, links followed, and the plug-in's own name, not followed (the plug-in is itself a
// link). So "./", a doubled separator or a link on the way to that folder give one identity, and
// two hosts whose plug-ins folders are one folder share one. A folder that cannot be looked at is
// known by its path. The window's discovery and the privileged child both compare plug-in paths by
// it. Any thread.
QString pluginPathIdentity(const QString &pluginPath);
