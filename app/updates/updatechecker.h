#pragma once

#include "updates/iupdatecheckerbridge.h"
#include "updates/networkrequest.h"
#include "updates/updatecheckerpresenter.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

// Decides when to ask the update service, compares its answer with the running version and
// publishes the result through the presenter. It knows the application only through the bridge.
//
// One start-up check may run per process, one second after it is armed, and only while no screen
// has read the presenter. GUI thread only: the start-up timer, the service's answers and the QML
// calls all arrive there.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    // `serviceHost` names the update service's host (and port); the application keeps the default.
    explicit UpdateChecker(QSharedPointer<IUpdateCheckerBridge> bridge,
                           const QString &serviceHost = NetworkRequest::defaultServiceHost());

    // Arms the start-up check.
    void checkOnStartup();
    // The presenter for the QML. Reading it cancels a start-up check that has not run yet.
    QSharedPointer<UpdateCheckerPresenter> presenter();

signals:
    // A newer version exists and the user may be told of it.
    void updateFound();

public slots:
    void check();
    void onLater();
    void onReply(QVariantMap map);

private:
    void showError(const QString &logLine);
    void showAnswer(const QVariantMap &map);

    const QString appName;
    const QString currentVersion;
    QSharedPointer<UpdateCheckerPresenter> presenter_;
    NetworkRequest request;
    QSharedPointer<IUpdateCheckerBridge> bridge;
};
