#pragma once

#include "updates/iupdatecheckerbridge.h"

#include <memory>

class Settings;

// The update checker's view of the application: its name and version from the Qt application
// object, the update settings from the application's settings store, lines to its log.
// GUI thread only, as the settings store.
class UpdateCheckerBridge : public IUpdateCheckerBridge
{
public:
    explicit UpdateCheckerBridge(std::shared_ptr<Settings> settings);

    QString appName() const override;
    QString appVersion() const override;
    bool isBeta() const override { return false; }
    bool isDisabled() const override;
    bool notifyAboutUpdates() const override;
    bool includingBetas() const override;
    QDate lastUpdateChecked() const override;
    void setLastUpdateChecked(QDate date) override;
    void log(QString line) override;

private:
    const std::shared_ptr<Settings> settings;
};
