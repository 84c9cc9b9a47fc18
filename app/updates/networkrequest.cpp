/*
 * Asks the update service for the newest version with one HTTPS GET and delivers the outcome
 * through the reply signal. A result is either the parsed JSON object or a map with a single
 * "error" entry. get builds the query, starts the deadline and sends. onFinished then handles the
 * reply: it reports an error, follows a redirect through followRedirect, or emits the body.
 * inFlight marks the one reply that still counts, so replies that were abandoned or replaced are
 * ignored. busy blocks overlapping requests until replyError or a successful reply clears it.
 */
#include "updates/networkrequest.h"

#include "platform/computername.h"
#include "toolbox/system/systeminfo.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <exception>

namespace {

// A chain of redirects longer than this is refused.
const int maximumRedirects = 10;

QUrl endpointUrl(const QString &serviceHost)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // Tolerant mode lets the configured host carry a port, as in "host:8443".
    url.setAuthority(serviceHost, QUrl::TolerantMode);
    url.setPath(QStringLiteral("/updates"));
    return url;
}

// An empty value stays an empty value ("host="), not a key without one.
QString percentEncoded(const QString &text)
{
    const QByteArray encoded = QUrl::toPercentEncoding(text);
    return encoded.isEmpty() ? QStringLiteral("") : QString::fromLatin1(encoded);
}

QString tooLarge()
{
    return QStringLiteral("The update service's reply is larger than %1 bytes")
            .arg(NetworkRequest::maximumBodySize);
}

} // namespace

NetworkRequest::NetworkRequest(const QString &serviceHost)
    : manager(new QNetworkAccessManager(this)), endpoint(endpointUrl(serviceHost)), deadline(new QTimer(this))
{
    deadline->setSingleShot(true);
    deadline->setInterval(30000);
    connect(deadline, &QTimer::timeout, this, &NetworkRequest::onDeadline);
    connect(manager, &QNetworkAccessManager::finished, this, &NetworkRequest::onFinished);
}

QString NetworkRequest::defaultServiceHost()
{
    const QString configured = qEnvironmentVariable("VELUMO_UPDATE_HOST");
    // An empty variable counts as unset, so the build's host is used.
    return configured.isEmpty() ? QStringLiteral(VELUMO_UPDATE_HOST) : configured;
}

void NetworkRequest::setDeadline(int milliseconds)
{
    deadline->setInterval(milliseconds);
}

void NetworkRequest::get(const QString &product, const QString &current, bool includingBetas)
{
    // A call made while a request is pending is dropped and gets no reply of its own.
    if (busy)
        return;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), product);
    query.addQueryItem(QStringLiteral("current"), current);
    query.addQueryItem(QStringLiteral("host"), percentEncoded(localHostName()));
    query.addQueryItem(QStringLiteral("os"), percentEncoded(QStringLiteral("%1 %2").arg(
                                                     SystemInfo::osName(), SystemInfo::osVersionString())));
    if (includingBetas)
        query.addQueryItem(QStringLiteral("beta"), QStringLiteral("1"));
    QUrl url = endpoint;
    url.setQuery(query);
    // The redirect record starts empty for each request, so the redirect limit applies per
    // request.
    visited.clear();
    busy = true;
    // One deadline covers the whole request, redirects included. Its default is 30000 ms unless
    // setDeadline changed it.
    deadline->start();
    send(url);
}

QString NetworkRequest::localHostName() const
{
    return QString::fromStdString(platform::computerName());
}

void NetworkRequest::send(const QUrl &url)
{
    // Each send replaces the reply that counts. Only that reply's progress is watched.
    inFlight = manager->get(QNetworkRequest(url));
    connect(inFlight, &QNetworkReply::downloadProgress, this, &NetworkRequest::onDownloadProgress);
}

void NetworkRequest::onDeadline()
{
    abandon(QStringLiteral("Error code: %1, error message: The update service did not answer within %2 ms")
                    .arg(QString::number(QNetworkReply::TimeoutError),
                         QString::number(deadline->interval())));
}

void NetworkRequest::onDownloadProgress(qint64 received, qint64 total)
{
    // total is -1 while the size is unknown. Then only the bytes received count against the limit.
    if (sender() == inFlight && (received > maximumBodySize || total > maximumBodySize))
        abandon(tooLarge());
}

void NetworkRequest::abandon(const QString &message)
{
    QNetworkReply *reply = inFlight;
    // Clearing inFlight before the abort makes onFinished ignore the finished signal the aborted
    // reply still raises. The error is therefore reported once.
    inFlight = nullptr;
    replyError(message);
    if (reply)
        reply->abort();
}

void NetworkRequest::onFinished(QNetworkReply *reply)
{
    // Every reply is freed, including stale ones that are then ignored.
    reply->deleteLater();
    if (reply != inFlight)
        return;
    inFlight = nullptr;
    try {
        if (reply->error() != QNetworkReply::NoError) {
            replyError(QStringLiteral("Error code: %1, error message: %2")
                               .arg(QString::number(reply->error()), reply->errorString()));
            return;
        }
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!target.isEmpty()) {
            followRedirect(reply->url().resolved(target));
            return;
        }
        // Reading one byte past the limit shows an oversized body without reading all of it.
        const QByteArray body = reply->read(maximumBodySize + 1);
        if (body.size() > maximumBodySize) {
            replyError(tooLarge());
            return;
        }
        busy = false;
        deadline->stop();
        // A body that is not a JSON object gives an empty map.
        emit this->reply(QJsonDocument::fromJson(body).toVariant().toMap());
    } catch (const std::exception &e) {
        replyError(QStringLiteral("Update checker failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

// Redirects are followed only to https, so the query never leaves an encrypted connection, and
// only so far, so a service that keeps sending new targets cannot keep the checker busy.
void NetworkRequest::followRedirect(const QUrl &target)
{
    if (visited.contains(target)) {
        replyError(QStringLiteral("Сyclic redirection to: %1").arg(target.toString()));
        return;
    }
    if (target.scheme() != QLatin1String("https")) {
        replyError(QStringLiteral("Insecure redirection refused: %1").arg(target.toString()));
        return;
    }
    // Ten targets may be followed. The eleventh is refused.
    if (visited.size() >= maximumRedirects) {
        replyError(QStringLiteral("Too many redirections, last to: %1").arg(target.toString()));
        return;
    }
    visited.insert(target);
    send(target);
}

void NetworkRequest::replyError(const QString &message)
{
    // Clearing busy lets the next get through.
    busy = false;
    deadline->stop();
    emit reply(QVariantMap { { QStringLiteral("error"), message } });
}
