#pragma once

#include <QObject>
#include <QString>

// What the QML sees of the update checker (as app.updates): the running and the new version, the
// state of the last check and what the banner offers. The screen starts a check, or puts the
// banner away for now (later) or for this run (close). GUI thread only.
class UpdateCheckerPresenter : public QObject
{
    Q_OBJECT
    // The running version, with " (beta)" on a beta build.
    Q_PROPERTY(QString versionCurrent READ versionCurrent CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    // The user's text for a failed check; empty otherwise.
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
    // The newer version found, with " (beta)" when the service offers a beta.
    Q_PROPERTY(QString versionNew READ versionNew NOTIFY versionChanged)
    // "unknown", "checking", "error", "none" (nothing newer) or "free" (a newer version exists).
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // Where the newer version can be had.
    Q_PROPERTY(QString urlUpdate READ urlUpdate NOTIFY urlChanged)

public:
    UpdateCheckerPresenter(QString appName, QString versionCurrent);

    QString versionCurrent() const { return versionCurrent_; }
    QString appName() const { return appName_; }
    QString error() const { return error_; }
    QString versionNew() const { return versionNew_; }
    QString status() const { return status_; }
    QString urlUpdate() const { return urlUpdate_; }

    // Each setter notifies only when the value changes.
    void setError(const QString &error);
    void setStatus(const QString &status);
    void setVersionNew(const QString &version);
    void setUrlUpdate(const QString &url);

    Q_INVOKABLE void startChecking();
    // later() and close() set the status back to "unknown" without notifying it.
    Q_INVOKABLE void later();
    Q_INVOKABLE void close();

signals:
    void checkForUpdates();
    void doLater();
    void closed();
    void statusChanged();
    void versionChanged();
    void errorChanged();
    void urlChanged();

private:
    const QString versionCurrent_;
    const QString appName_;
    QString error_;
    QString versionNew_;
    QString status_ = QStringLiteral("unknown");
    QString urlUpdate_;
};
