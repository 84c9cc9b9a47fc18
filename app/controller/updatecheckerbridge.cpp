#include "controller/updatecheckerbridge.h"

#include "controller/appcontroller.h"
#include "log/logger.h"
#include "log/logstream.h"

#include <QCoreApplication>

namespace {
const QString disabledKey = QStringLiteral("UpdateChecker/Disabled");
const QString checkForUpdatesKey = QStringLiteral("UpdateChecker/CheckForUpdates");
const QString includingBetasKey = QStringLiteral("UpdateChecker/IncludingBetas");
const QString lastUpdateCheckedKey = QStringLiteral("UpdateChecker/LastUpdateChecked");
} // namespace

QString UpdateCheckerBridge::appName() const
{
    return QCoreApplication::applicationName();
}

QString UpdateCheckerBridge::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

bool UpdateCheckerBridge::isDisabled() const
{
    return appSettings()->get(disabledKey, false).toBool();
}

bool UpdateCheckerBridge::notifyAboutUpdates() const
{
    return appSettings()->get(checkForUpdatesKey, true).toBool();
}

bool UpdateCheckerBridge::includingBetas() const
{
    return appSettings()->get(includingBetasKey, false).toBool();
}

QDate UpdateCheckerBridge::lastUpdateChecked() const
{
    return appSettings()->get(lastUpdateCheckedKey, QDate()).toDate();
}

void UpdateCheckerBridge::setLastUpdateChecked(QDate date)
{
    appSettings()->set(lastUpdateCheckedKey, date);
}

void UpdateCheckerBridge::log(QString line)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << line;
}
