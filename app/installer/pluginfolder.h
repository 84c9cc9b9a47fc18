#pragma once

#include "installer/illustratorinstallation.h"

#include <QString>

// The privileged child's hold on an installation's "Plug-ins.localized" folder. The folder is
// reached from the application folder the installation was found in, one folder at a time, never
// through a symbolic link, and the plug-in is made and removed relative to the folder held open. An
// installation whose bundle was reached through a link has no plug-ins folder of its own: the
// folder beside the link is another's.
// Whoever may write into an application folder can replace a folder on the way by a link at any
// moment; this way no such link leads the child into a folder other than the installation's own.
// The plug-in itself is never followed either: a link there is removed as a link, and a folder
// there is never removed. One thread.
class PluginFolder
{
public:
    enum class State {
        Open, // the folder is held
        Missing, // a folder on the way does not exist
        Refused, // a folder on the way is a symbolic link or not a folder at all
        Failed, // the system would not open a folder on the way
    };

    explicit PluginFolder(const IllustratorInstallation &installation);
    ~PluginFolder();
    PluginFolder(const PluginFolder &) = delete;
    PluginFolder &operator=(const PluginFolder &) = delete;

    State state() const { return state_; }
    // Why a folder on the way was refused.
    QString problem() const { return problem_; }

    // Whether something lies at the plug-in's name: a file, a folder or a link, even a dangling one.
    bool holdsPlugin() const;
    // Removes the file or link at the plug-in's name; fails on a folder.
    bool removePlugin() const;
    // Makes a symbolic link to `target` at the plug-in's name; fails when something lies there.
    bool linkPlugin(const QString &target) const;

private:
    int descriptor_ = -1;
    QString leaf_;
    State state_;
    QString problem_;
};
