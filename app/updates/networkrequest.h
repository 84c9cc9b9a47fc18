#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One query to the update service: an HTTPS GET of "/updates" carrying the product, its version,
// the computer's name and the operating system, with redirects followed by hand. The JSON object
// that answers arrives as a map through `reply`; a failure arrives as a map whose only key is
// "error". At most one query is in flight: `get` is ignored while one is. A query ends at its
// deadline however slowly the service keeps sending, and a reply body larger than any real answer
// ends it too, so a broken or hostile service can neither hold the checker nor fill the memory.
//
// Everything runs on the thread that owns the object (the GUI thread in the application).
class NetworkRequest : public QObject
{
    Q_OBJECT
public:
    // `serviceHost` is the service's host with an optional ":port"; the scheme and path are fixed.
    explicit NetworkRequest(const QString &serviceHost = defaultServiceHost());

    // The build's service host, unless the environment variable VELUMO_UPDATE_HOST names another.
    static QString defaultServiceHost();

    void get(const QString &product, const QString &current, bool includingBetas);

    // How long a whole query may take, redirects included, before it fails (30 s unless changed).
    void setDeadline(int milliseconds);

    // The largest reply body read; no answer of the service comes near it.
    static const qint64 maximumBodySize = 1024 * 1024;

signals:
    void reply(QVariantMap map);

protected:
    // The computer's name as the user sees it, sent as the "host" item.
    virtual QString localHostName() const;

private slots:
    void onFinished(QNetworkReply *reply);

private:
    void send(const QUrl &url);
    void onDeadline();
    void onDownloadProgress(qint64 received, qint64 total);
    // Ends the query with an error and lets go of its reply, which finishes unheard.
    void abandon(const QString &message);
    void followRedirect(const QUrl &target);
    void replyError(const QString &message);

    QNetworkAccessManager *manager;
    QSet<QUrl> visited;
    bool busy = false;
    QUrl endpoint;
    // The reply of the query in flight; any other reply that finishes is an abandoned one.
    QPointer<QNetworkReply> inFlight;
    QTimer *deadline;
};
