#pragma once

#include <QDate>
#include <QString>

// What the update checker needs from the application: its name and version, the update settings
// and the log. The application implements it over its settings store and its logger.
class IUpdateCheckerBridge
{
public:
    virtual ~IUpdateCheckerBridge() = default;

    // The product name sent to the service and shown in messages.
    virtual QString appName() const = 0;
    // The running version: major, minor and patch joined by dots.
    virtual QString appVersion() const = 0;
    virtual bool isBeta() const = 0;
    // True switches the start-up check off.
    virtual bool isDisabled() const = 0;
    // Whether a found update may raise updateFound.
    virtual bool notifyAboutUpdates() const = 0;
    // Whether beta versions are wanted; read at every check.
    virtual bool includingBetas() const = 0;
    // The day the user last chose "later"; a null date when never.
    virtual QDate lastUpdateChecked() const = 0;
    virtual void setLastUpdateChecked(QDate date) = 0;
    // Writes one line to the application's log.
    virtual void log(QString line) = 0;
};
