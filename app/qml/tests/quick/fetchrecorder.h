#pragma once

#include <QMutex>
#include <QQmlNetworkAccessManagerFactory>
#include <QStringList>

// Makes a QML engine's network access managers, which note every address the engine asks them for
// (an image in a text, a remote component) before they go on as usual. The engine makes and uses
// them on its loader threads as well as the GUI thread, so the notes are guarded.
class FetchRecorder : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;

    QStringList fetchedUrls() const;
    void clear();
    void note(const QUrl &url);

private:
    mutable QMutex mutex;
    QStringList urls;
};
