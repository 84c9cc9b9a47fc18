#pragma once

#include "installer/illustratorinstallation.h"
#include "installer/installerlocations.h"

#include <QVariantList>
#include <QVector>

// The privileged child's work: it makes and removes the plug-in links an installation plan asks
// for. It trusts nothing in the plan: an entry is carried out only when its link is the plug-in path
// of an installation the child found itself and, to install, its target is this application's build
// for that installation. Nor does it trust the disk: it acts only inside that installation's own
// plug-ins folder, beside the very bundle it found, reached without following a link that its
// owner, or the owner of the folder holding it, could steer elsewhere (see FolderWalk), and refuses
// the entry when something on the way is such a link or no folder, or the bundle is no longer
// there. An entry naming a plug-in path that an earlier entry acted on, however spelled, is refused,
// so that no entry undoes another's step. One thread, no event loop.
//
// Exit statuses: 0 every step succeeded, 1 some step failed or was refused, 2 the plan file is
// missing or unreadable.

// Reads the plan file at `planPath`, which must be a regular file and not a link, and carries it
// out.
int runPlanFile(const QString &planPath, const InstallerLocations &locations = {});

// Carries out `plan` on the installations found, with `extensionsFolder` holding the builds.
int executePlan(const QVariantList &plan, const QVector<IllustratorInstallation> &installations,
                const QString &extensionsFolder);

// Removes the plug-in from every installation found that has one.
int uninstallAll(const InstallerLocations &locations = {});
