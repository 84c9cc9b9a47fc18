/*
 * Holds the update state the QML reads and turns the screen's actions into signals for the
 * checker; every setter writes through assign(), which notifies only when the value changes.
 */
#include "updates/updatecheckerpresenter.h"

#include <utility>

namespace {

// The signal is passed as a member pointer so one template serves all four fields.
template<typename Signal>
void assign(UpdateCheckerPresenter *presenter, QString &field, const QString &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(presenter->*changed)();
}

} // namespace

UpdateCheckerPresenter::UpdateCheckerPresenter(QString appName, QString versionCurrent)
    : versionCurrent_(std::move(versionCurrent)), appName_(std::move(appName))
{ }

void UpdateCheckerPresenter::setError(const QString &error)
{
    assign(this, error_, error, &UpdateCheckerPresenter::errorChanged);
}

void UpdateCheckerPresenter::setStatus(const QString &status)
{
    assign(this, status_, status, &UpdateCheckerPresenter::statusChanged);
}

void UpdateCheckerPresenter::setVersionNew(const QString &version)
{
    assign(this, versionNew_, version, &UpdateCheckerPresenter::versionChanged);
}

void UpdateCheckerPresenter::setUrlUpdate(const QString &url)
{
    assign(this, urlUpdate_, url, &UpdateCheckerPresenter::urlChanged);
}

void UpdateCheckerPresenter::startChecking()
{
    setError(QString());
    setStatus(QStringLiteral("checking"));
    emit checkForUpdates();
}

void UpdateCheckerPresenter::later()
{
    emit doLater();
    close();
}

void UpdateCheckerPresenter::close()
{
    // With no notification, a later setStatus with the old value, such as "free" again after a
    // close, still differs from "unknown" and so does notify.
    status_ = QStringLiteral("unknown");
    emit closed();
}
