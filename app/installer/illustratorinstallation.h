#pragma once

#include "platform/fileidentity.h"

#include <QString>

// One installation of the host found on this computer, a plain value.
struct IllustratorInstallation
{
    // The bundle's display name, with " (Beta)" added for a beta whose name does not say so.
    QString name;
    // The leading integer of the bundle's version; 0 when it has none.
    int majorVersion = 0;
    QString appPath;
    // "Plug-ins.localized/velumo.aip" in the folder holding the bundle, with native separators; for
    // a link to a bundle, in the folder holding the bundle it leads to.
    QString pluginPath;
    // After discovery: something lies at pluginPath, even a dangling link. Afterwards the user's tick.
    bool installed = false;
    // The application folder the bundle was found in, as it was named to the discovery.
    QString applicationFolder;
    // The bundle whose Info.plist this run read, as it is on disk: the privileged child acts only
    // beside this very bundle, wherever a path may lead by then.
    platform::FileIdentity bundleIdentity;
};
