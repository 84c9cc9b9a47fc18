// Both ends refuse a peer that runs as another user. Needs root, to run one end as "nobody".
#include "pipetestsupport.h"

#include "tests/support/asnobody.h"

#include "pipe/serverconnection.h"
#include "pipe/wirerules.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome
{
    int exitCode;
    QByteArray errors;
};

// The command line that runs the peer program as "nobody", up to its arguments.
QStringList nobody;

// Runs the peer program as "nobody" (or as this user) with the script in its environment.
Outcome runPeer(const QStringList &arguments, bool asNobody, const QByteArray &script = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELUMO_PIPE_SCRIPT", QString::fromUtf8(script));
    process.setProcessEnvironment(environment);
    if (asNobody)
        process.start(nobody.first(), nobody.mid(1) + QStringList(PIPE_PEER) + arguments);
    else
        process.start(PIPE_PEER, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return { -1, "did not end" };
    }
    return { process.exitCode(), process.readAllStandardError() };
}

bool socketExists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// The permission bits of the socket at path, 0 while there is none.
unsigned socketMode(const std::string &path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return 0;
    return status.st_mode & 0777;
}

std::string echoReply(const std::string &message)
{
    return "echo:" + message;
}

} // namespace

class TestPeerUser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("needs root to run a peer as another user");
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("setpriv is missing");
        nobody = asNobody(PIPE_PEER);
        if (runPeer({}, true).exitCode != 2)
            QSKIP("\"nobody\" cannot run the peer program from this build folder, not even allowed to "
                  "read every folder");
    }
    void init() { name = uniquePipeName(); }
    void cleanup() { ::unlink(tzpipe::wire::socketPath(name).c_str()); }

    void serverOfAnotherUser()
    {
        QProcess server;
        server.start(nobody.first(),
                     nobody.mid(1) + QStringList { PIPE_PEER, QString::fromStdString("--serve=" + name) });
        QTRY_VERIFY_WITH_TIMEOUT(socketExists(tzpipe::wire::socketPath(name)), 10000);

        // The client will not talk to it, and the server will not answer this user either.
        try {
            delete tzpipe::CreateServerConnection(name);
            QFAIL("connected to another user's server");
        } catch (const std::runtime_error &error) {
            QCOMPARE(error.what(), "connect_server:Socket belongs to another user");
        }
        QCOMPARE(runPeer({ QString::fromStdString("--raw=" + name) }, false).exitCode, 0);

        // It goes on waiting and serves its own user.
        const Outcome own = runPeer({ QString::fromStdString("--pipe=" + name) }, true, "hi\n#!child:close");
        QVERIFY2(own.exitCode == 0, own.errors);
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitCode(), 0);
    }

    void clientOfAnotherUser()
    {
        RecordingCallback callback(echoReply);
        auto server = serveInThread(name, &callback);
        const std::string path = tzpipe::wire::socketPath(name);
        // The socket file appears at bind and is narrowed to its owner before the server listens.
        QTRY_COMPARE_WITH_TIMEOUT(socketMode(path), 0600u, 10000);

        const QStringList client { QString::fromStdString("--pipe=" + name) };
        const Outcome unreachable = runPeer(client, true, "hi");
        QCOMPARE(unreachable.exitCode, 2);
        QVERIFY2(unreachable.errors.contains("connect_server:Can't connect to socket"), unreachable.errors);

        // Opened up by hand, the socket still refuses the other user, and that user's client refuses too.
        QCOMPARE(::chmod(path.c_str(), 0666), 0);
        QCOMPARE(runPeer({ QString::fromStdString("--raw=" + name) }, true).exitCode, 0);
        const Outcome refused = runPeer(client, true, "hi");
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.errors.contains("connect_server:Socket belongs to another user"), refused.errors);

        std::unique_ptr<tzpipe::IServerConnection> own(tzpipe::CreateServerConnection(name));
        QCOMPARE(own->request("ping"), std::string("echo:ping"));
        own->request("#!child:close");
        QCOMPARE(server->outcome(), std::string("client_exited"));
        QCOMPARE(callback.messages(), std::vector<std::string> { "ping" });
    }

private:
    std::string name;
};

QTEST_GUILESS_MAIN(TestPeerUser)
#include "tst_peeruser.moc"
