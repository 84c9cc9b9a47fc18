#pragma once

#include "updates/iupdatecheckerbridge.h"

#include <QStringList>

// The application as the update checker's tests want it: settings are plain fields, every check
// reads `includingBetas` once (so `checks` counts them) and log lines are kept.
class FakeBridge : public IUpdateCheckerBridge
{
public:
    QString appName() const override { return QStringLiteral("Velumo"); }
    QString appVersion() const override { return QStringLiteral("1.5.1"); }
    bool isBeta() const override { return beta; }
    bool isDisabled() const override { return disabled; }
    bool notifyAboutUpdates() const override { return notify; }
    bool includingBetas() const override
    {
        ++checks;
        return betas;
    }
    QDate lastUpdateChecked() const override { return lastChecked; }
    void setLastUpdateChecked(QDate date) override { lastChecked = date; }
    void log(QString line) override { lines << line; }

    bool beta = false;
    bool disabled = false;
    bool notify = true;
    bool betas = false;
    QDate lastChecked;
    mutable int checks = 0;
    QStringList lines;
};
