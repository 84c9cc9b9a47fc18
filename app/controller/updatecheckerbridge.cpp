/*
 * Answers the update checker's questions from the application. Name and version come from the Qt
 * application object. The update options and the last check date come from the settings store
 * under UpdateChecker/ keys, read fresh on each call with a default when unset. Log lines go out
 * at error level to both sinks.
 */
#include "controller/updatecheckerbridge.h"

#include "settings/settings.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QCoreApplication>

namespace {
// All four keys share one folder, so removing that folder resets every option to its default.
const QString disabledKey = QStringLiteral("UpdateChecker/Disabled");
const QString checkForUpdatesKey = QStringLiteral("UpdateChecker/CheckForUpdates");
const QString includingBetasKey = QStringLiteral("UpdateChecker/IncludingBetas");
const QString lastUpdateCheckedKey = QStringLiteral("UpdateChecker/LastUpdateChecked");
} // namespace

UpdateCheckerBridge::UpdateCheckerBridge(std::shared_ptr<Settings> settings) : settings(std::move(settings))
{ }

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
    return settings->get(disabledKey, false).toBool();
}

bool UpdateCheckerBridge::notifyAboutUpdates() const
{
    return settings->get(checkForUpdatesKey, true).toBool();
}

bool UpdateCheckerBridge::includingBetas() const
{
    return settings->get(includingBetasKey, false).toBool();
}

QDate UpdateCheckerBridge::lastUpdateChecked() const
{
    // Unset gives a null QDate.
    return settings->get(lastUpdateCheckedKey, QDate()).toDate();
}

void UpdateCheckerBridge::setLastUpdateChecked(QDate date)
{
    settings->set(lastUpdateCheckedKey, date);
}

void UpdateCheckerBridge::log(QString line)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << line;
}
