#pragma once

#include "installer/folderwalk.h"
#include "installer/illustratorinstallation.h"

#include <QString>

// The privileged child's hold on an installation's "Plug-ins.localized" folder. The folder is
// reached from the application folder the installation was found in by a FolderWalk: through the
// folders on the way to the bundle, to the folder holding what the bundle's entry leads to, which
// must be the very bundle whose Info.plist discovery read, then into "Plug-ins.localized",
// following a link on the way only where its owner and the owner of the folder holding it may be
// trusted with where it leads (see FolderWalk). The application folder is looked up by its path
// again; the bundle it must hold is what ties the walk to the installation found. The plug-in is
// made and removed relative to the folder held open, so nothing swapped in on the way afterwards
// moves it. The plug-in itself is never followed: a link there is removed as a link, and a folder
// there is never removed. One thread.
class PluginFolder
{
public:
    using State = FolderWalk::State;

    explicit PluginFolder(const IllustratorInstallation &installation);

    State state() const { return walk_.state(); }
    // Why something on the way was refused.
    QString problem() const { return walk_.problem(); }

    // Whether something lies at the plug-in's name: a file, a folder or a link, even a dangling one.
    bool holdsPlugin() const;
    // Removes the file or link at the plug-in's name; fails on a folder.
    bool removePlugin() const;
    // Makes a symbolic link to `target` at the plug-in's name; fails when something lies there.
    bool linkPlugin(const QString &target) const;

private:
    FolderWalk walk_;
    QByteArray leaf_;
};
