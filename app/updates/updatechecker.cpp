#include "updates/updatechecker.h"

#include "updates/versionchecker.h"

#include <QDate>
#include <QTimer>
#include <QUrl>

#include <exception>

namespace {

// Shared by every checker: the start-up check runs at most once per process, and not at all once
// a screen has taken the presenter.
bool startupCheckPending = true;

// The user is reminded of a found update again only after this many days since "later".
const qint64 daysBetweenReminders = 7;

QString trimmedText(const QVariantMap &map, const QString &key)
{
    return map.value(key).toString().trimmed();
}

// The update's address is offered to the user as a link, so only an absolute web address will do.
// It is read tolerantly: a service may send a space or a lone "%" in a file name.
QString webAddress(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return url.isValid() && web && !url.host().isEmpty() ? text : QString();
}

} // namespace

UpdateChecker::UpdateChecker(QSharedPointer<IUpdateCheckerBridge> bridge, const QString &serviceHost)
    : appName(bridge->appName()), currentVersion(bridge->appVersion()), request(serviceHost), bridge(bridge)
{
    const QString versionCurrent
            = bridge->isBeta() ? QStringLiteral("%1 (beta)").arg(currentVersion) : currentVersion;
    presenter_.reset(new UpdateCheckerPresenter(appName, versionCurrent));
    connect(presenter_.data(), &UpdateCheckerPresenter::checkForUpdates, this, &UpdateChecker::check);
    connect(presenter_.data(), &UpdateCheckerPresenter::doLater, this, &UpdateChecker::onLater);
    connect(&request, &NetworkRequest::reply, this, &UpdateChecker::onReply);
}

void UpdateChecker::checkOnStartup()
{
    QTimer::singleShot(1000, this, [this] {
        if (!startupCheckPending)
            return;
        startupCheckPending = false;
        if (!bridge->isDisabled())
            check();
    });
}

QSharedPointer<UpdateCheckerPresenter> UpdateChecker::presenter()
{
    startupCheckPending = false;
    return presenter_;
}

void UpdateChecker::check()
{
    request.get(appName, currentVersion, bridge->includingBetas());
}

void UpdateChecker::onLater()
{
    bridge->setLastUpdateChecked(QDate::currentDate());
}

void UpdateChecker::onReply(QVariantMap map)
{
    const QString error = trimmedText(map, QStringLiteral("error"));
    if (!error.isEmpty()) {
        showError(QStringLiteral("Error checking for updates: %1").arg(error));
        return;
    }
    // A version that does not parse ends here rather than unwinding through the signal that
    // delivered the answer.
    try {
        showAnswer(map);
    } catch (const std::exception &e) {
        showError(QStringLiteral("Error checking for updates: Update checker failed: %1")
                          .arg(QString::fromUtf8(e.what())));
    }
}

void UpdateChecker::showError(const QString &logLine)
{
    presenter_->setError(QStringLiteral("%1 failed to check for updates.\n"
                                        "Try again later or see logs for more information.")
                                 .arg(appName));
    presenter_->setStatus(QStringLiteral("error"));
    bridge->log(logLine);
}

void UpdateChecker::showAnswer(const QVariantMap &map)
{
    const QString version = trimmedText(map, QStringLiteral("version"));
    // The build date must be there, though nothing uses its value.
    const QString date = trimmedText(map, QStringLiteral("build-date"));
    const QString receivedUrl = trimmedText(map, QStringLiteral("url"));
    const QString url = webAddress(receivedUrl);
    const int beta = map.value(QStringLiteral("beta")).toInt();
    if (version.isEmpty() || date.isEmpty() || url.isEmpty()) {
        showError(QStringLiteral("Error checking for updates: version = %1, date = %2, url = %3")
                          .arg(version, date, receivedUrl));
        return;
    }
    if (!VersionChecker::is_newer(currentVersion, version)) {
        presenter_->setStatus(QStringLiteral("none"));
        return;
    }
    presenter_->setVersionNew(beta != 0 ? QStringLiteral("%1 (beta)").arg(version) : version);
    presenter_->setUrlUpdate(url);
    presenter_->setStatus(QStringLiteral("free"));
    const QDate lastChecked = bridge->lastUpdateChecked();
    if (bridge->notifyAboutUpdates()
        && (!lastChecked.isValid() || lastChecked.daysTo(QDate::currentDate()) >= daysBetweenReminders))
        emit updateFound();
}
