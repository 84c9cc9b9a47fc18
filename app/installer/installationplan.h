#pragma once

#include "installer/illustratorinstallation.h"

#include <QByteArray>
#include <QVariantList>
#include <QVector>

#include <optional>

class QIODevice;

// The installation plan the installer window hands to its privileged child: one map per
// installation, in list order, with "symlink" (its plug-in path), "target" (the build for its major
// version) and "enabled" (true to install, false to remove). Any thread.

QVariantList makeInstallationPlan(const QVector<IllustratorInstallation> &installations,
                                  const QString &extensionsFolder);

// Writes the plan with a Qt data stream at its defaults. False when the device refused the bytes.
bool writeInstallationPlan(QIODevice &device, const QVariantList &plan);

// Reads the layout writeInstallationPlan gives: a list of maps, each holding the three keys at most
// once (a key may be left out), "symlink" and "target" as texts and "enabled" as a bool, within
// bounded sizes and with nothing after the last entry. Nothing for anything else, so no other type
// is ever made from the file.
std::optional<QVariantList> readInstallationPlan(const QByteArray &bytes);

// The largest plan file that is read.
constexpr qint64 maximumPlanFileSize = 4 * 1024 * 1024;
