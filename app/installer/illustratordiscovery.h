#pragma once

#include "installer/illustratorinstallation.h"

#include <QStringList>
#include <QVector>

// The application folders the platform registers applications from.
QStringList defaultApplicationFolders();

// Whether something lies at `path`: a file, a folder or a link, even one whose target is gone.
bool somethingAt(const QString &path);

// Every installation of the host in `applicationFolders`: those of the release identifier first,
// then those of the beta, in the order the platform lists the bundles; no filter, no sort. A link to
// a bundle has its plug-in path beside the bundle it leads to, never beside the link. One
// installation per plug-in folder: a bundle reached twice is one installation, under a path without
// a link where it has one; and of the bundles sharing a plug-ins folder (lying in one folder, or with
// plug-ins folders that are one folder on disk) one stands for all of them, the others logged: one
// whose plug-in path the privileged child acts on, and of those the one whose version decides the
// build (the newest version the plug-in is built for, else the newest). A bundle whose path is not
// UTF-8, or whose Info.plist is refused, is left out and logged once. Logs what it finds. Blocks
// the calling thread while it reads the disk, each bundle's Info.plist once.
QVector<IllustratorInstallation> findIllustratorInstallations(const QStringList &applicationFolders
                                                              = defaultApplicationFolders());
