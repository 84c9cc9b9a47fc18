/*
 * Serves canned HTTPS answers to the update query's tests. Each accepted connection becomes a
 * QSslSocket with the given identity. Its decrypted bytes gather per socket until a blank line
 * ends the headers, and then the request line's path picks the answer the test set. A plain answer
 * is sent with Connection: close and the socket disconnects, so a connection carries one request.
 * A stream answer instead keeps a timer writing chunks on the open socket.
 */
#include "testhttpsserver.h"

#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace {

// Only the statuses the tests use have their own phrase; any other status gets a generic one.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

TestHttpsServer::TestHttpsServer(const TestAuthority::Identity &identity) : identity(identity)
{
    listen(QHostAddress::LocalHost);
}

QString TestHttpsServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

QString TestHttpsServer::url(const QString &path) const
{
    return QStringLiteral("https://%1%2").arg(hostAndPort(), path);
}

void TestHttpsServer::answer(const QString &path, int status, const QByteArray &body)
{
    // Each setter replaces whatever the path had before, since QHash::insert overwrites.
    answers.insert(path, Answer { status, body, {}, {}, 0 });
}

void TestHttpsServer::redirect(const QString &path, const QString &location)
{
    answers.insert(path, Answer { 302, {}, location.toUtf8(), {}, 0 });
}

void TestHttpsServer::stayQuiet(const QString &path)
{
    // Status 0 means silence: onReadyRead records the request, writes nothing and leaves the
    // connection open.
    answers.insert(path, Answer {});
}

void TestHttpsServer::stream(const QString &path, const QByteArray &chunk, int interval)
{
    answers.insert(path, Answer { 200, {}, {}, chunk, interval });
}

void TestHttpsServer::startStream(QSslSocket *socket, const Answer &answer)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
    // Parented to the socket, the timer is destroyed with it once the client disconnects.
    auto *timer = new QTimer(socket);
    // One piece of chunked encoding: the size in hex, then the data, each ending in CRLF. A
    // one-space chunk becomes "1\r\n \r\n" and a 65536-byte chunk starts "10000\r\n". No closing
    // zero-size chunk is ever sent, so the body never ends.
    const QByteArray piece = QByteArray::number(answer.chunk.size(), 16) + "\r\n" + answer.chunk + "\r\n";
    connect(timer, &QTimer::timeout, socket, [socket, piece] {
        // Keep only a little queued, so a client that stops reading is not buried in memory here.
        if (socket->encryptedBytesToWrite() + socket->bytesToWrite() < 4 * piece.size())
            socket->write(piece);
    });
    timer->start(answer.interval);
}

void TestHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(identity.certificate);
    socket->setPrivateKey(identity.key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        // Drops any half-read request so the hash keeps no entry for a deleted socket.
        received.remove(socket);
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void TestHttpsServer::onReadyRead(QSslSocket *socket)
{
    QByteArray &request = received[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // Only the request line is used. Clearing the buffer lets a later request on the same socket
    // start fresh.
    request.clear();
    if (requestLine.size() != 3)
        return;
    const QString target = QString::fromLatin1(requestLine[1]);
    requests << target;
    // Answers are matched on the path alone, so the query string never changes which answer is
    // chosen.
    const Answer answer = answers.value(QUrl(target).path(), Answer { 404, {}, {}, {}, 0 });
    if (answer.status == 0)
        return;
    if (!answer.chunk.isEmpty()) {
        startStream(socket, answer);
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status)
                          + "\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
    if (!answer.location.isEmpty())
        response += "Location: " + answer.location + "\r\n";
    socket->write(response + "\r\n" + answer.body);
    socket->disconnectFromHost();
}
