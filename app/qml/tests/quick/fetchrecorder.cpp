/*
 * Gives the QML engine network access managers that pass each request's URL to this recorder
 * before going on with the request as usual. Each manager holds a plain pointer back to the
 * recorder. Noting, reading and clearing all go through one mutex.
 */
#include "fetchrecorder.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

class NotingNetworkAccessManager : public QNetworkAccessManager
{
public:
    NotingNetworkAccessManager(FetchRecorder *recorder, QObject *parent)
        : QNetworkAccessManager(parent), recorder(recorder)
    { }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        // The URL is noted before the request is made, so it is listed even if the request fails.
        recorder->note(request.url());
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    }

private:
    FetchRecorder *recorder;
};

} // namespace

QNetworkAccessManager *FetchRecorder::create(QObject *parent)
{
    return new NotingNetworkAccessManager(this, parent);
}

QStringList FetchRecorder::fetchedUrls() const
{
    QMutexLocker locker(&mutex);
    // The caller gets a copy taken while the lock is held.
    return urls;
}

void FetchRecorder::clear()
{
    QMutexLocker locker(&mutex);
    urls.clear();
}

void FetchRecorder::note(const QUrl &url)
{
    QMutexLocker locker(&mutex);
    urls << url.toString();
}
