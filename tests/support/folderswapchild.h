#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment of a child process whose preloaded shim swaps `folder` for a link to `target`
// (see folderswap.h). The sanitizer runtime must come first in a process, so its check of that is
// turned off for the preloaded shim.
inline QProcessEnvironment folderSwapEnvironment(const QString &shim, const QString &folder,
                                                 const QString &target)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", shim);
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    environment.insert("SWAP_FOLDER", folder);
    environment.insert("SWAP_TARGET", target);
    return environment;
}
