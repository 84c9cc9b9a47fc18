#pragma once

#include "testauthority.h"

#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// An HTTPS server on 127.0.0.1 for the update query's tests, run on the test's thread. Each path
// answers as the test set it up (a status with a body, a redirect, no answer at all, or a chunked
// body that never ends); any other path gets 404. Every request target it received is kept, query included,
// as sent.
class TestHttpsServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit TestHttpsServer(const TestAuthority::Identity &identity);

    // "127.0.0.1:port", the form the update query takes its service host in.
    QString hostAndPort() const;
    QString url(const QString &path) const;

    void answer(const QString &path, int status, const QByteArray &body);
    void redirect(const QString &path, const QString &location);
    void stayQuiet(const QString &path);
    // Answers 200 with a chunked body: `chunk` every `interval` ms until the client goes.
    void stream(const QString &path, const QByteArray &chunk, int interval);

    QStringList requests;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct Answer
    {
        int status = 0;
        QByteArray body;
        QByteArray location;
        QByteArray chunk;
        int interval = 0;
    };

    void onReadyRead(QSslSocket *socket);
    void startStream(QSslSocket *socket, const Answer &answer);

    TestAuthority::Identity identity;
    QHash<QString, Answer> answers;
    QHash<QSslSocket *, QByteArray> received;
};
