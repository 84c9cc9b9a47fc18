// Both ends of the pipe over real sockets, the server on a thread of this process.
#include "pipetestsupport.h"

#include "pipe/localsocketserverimpl.h"
#include "pipe/serverconnection.h"
#include "pipe/wirerules.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The reply of every echoing callback, so a test can tell from "echo:one" that the callback saw
// "one" and that its reply came back whole.
std::string echoReply(const std::string &message)
{
    return "echo:" + message;
}

// Takes ownership of the factory's result as the concrete ServerConnection type, so tests can
// reach both request() and client(); a failed connect throws out of the factory before anything is
// owned.
std::unique_ptr<tzpipe::ServerConnection> connectTo(const std::string &name)
{
    std::unique_ptr<tzpipe::ServerConnection> connection(
            static_cast<tzpipe::ServerConnection *>(tzpipe::CreateServerConnection(name)));
    return connection;
}

// The text of the runtime error the call ends with; "none" when it ends normally.
std::string errorOf(const std::function<void()> &call)
{
    // Only std::runtime_error is caught and turned into its text; any other exception leaves the
    // test function.
    try {
        call();
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return "none";
}

// Gives "connected" instead of "none" when the connect succeeds; the connection that was made is
// dropped at once.
std::string connectError(const std::string &name)
{
    const std::string error = errorOf([&name] { connectTo(name); });
    return error == "none" ? "connected" : error;
}

// Sends the bytes with a descriptor attached: the receiving side's read never joins such a piece to
// the next one, so each piece arrives by a read of its own even when both are already waiting.
void sendApart(int connection, const QByteArray &piece)
{
    // The descriptor only carries the piece: its presence in the control data keeps the receiver
    // from joining pieces. SCM_RIGHTS hands the receiver its own copy, so this one is closed right
    // after sending.
    const int attached = ::open("/dev/null", O_RDONLY);
    iovec bytes { const_cast<char *>(piece.constData()), size_t(piece.size()) };
    // CMSG_SPACE(sizeof(int)) reserves room for exactly one descriptor plus header padding, and
    // alignas keeps the header that CMSG_FIRSTHDR returns properly aligned.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message {};
    message.msg_iov = &bytes;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    // memcpy rather than an int store, because CMSG_DATA need not be aligned for an int.
    std::memcpy(CMSG_DATA(header), &attached, sizeof(int));
    ::sendmsg(connection, &message, MSG_NOSIGNAL);
    ::close(attached);
}

// Plays a server by hand: answers the first message with the early pieces, each apart, lets `sent`
// know, sends the late piece a moment later and closes.
void handServer(int listener, QByteArrayList early, QByteArray late, std::promise<void> &sent)
{
    // Serves exactly one client; a single recv of up to 64 bytes takes the first request, which is
    // enough for the short "ping" the test sends.
    const int connection = ::accept(listener, nullptr, nullptr);
    char request[64];
    ::recv(connection, request, sizeof(request), 0);
    for (const QByteArray &piece : early)
        sendApart(connection, piece);
    // Set only after every early piece is on the socket, so the test's receive starts with all of
    // them already waiting.
    sent.set_value();
    // The pause keeps the late piece apart from the early ones, so the client must wait for more
    // after what it has read; an empty late piece sends nothing, and the close ends the stream.
    std::this_thread::sleep_for(200ms);
    if (!late.isEmpty())
        ::send(connection, late.constData(), late.size(), MSG_NOSIGNAL);
    ::close(connection);
}

// Plays a peer that answers the first message with chunk after chunk, more than the client could
// need, until a send fails; lets `queued` know once more than the reply limit waits on the socket,
// and gives the error that ended the sending (0 when everything went out). A send that waits for
// the client for 10 seconds fails, so the peer never outlives the test.
int floodingPeer(int listener, std::promise<void> &queued)
{
    const int connection = ::accept(listener, nullptr, nullptr);
    // SO_SNDTIMEO makes a send that is blocked for 10 seconds fail instead of hanging once the
    // client stops reading.
    timeval patience { 10, 0 };
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    char request[64];
    ::recv(connection, request, sizeof(request), 0);
    const std::string chunk(tzpipe::wire::kChunkSize, 'f');
    // 1024 times the reply limit is far beyond what the client accepts, so in practice the loop
    // ends with a failing send rather than by reaching the total.
    const std::size_t flood = 1024 * tzpipe::wire::kMaxReplyLength;
    int error = 0;
    // The promise fires on the one chunk whose send takes the running total past kMaxReplyLength.
    // Only one iteration has sent <= limit and sent + chunk > limit, which matters because a
    // second set_value would throw.
    for (std::size_t sent = 0; sent < flood && !error; sent += chunk.size()) {
        if (::send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) == -1)
            error = errno;
        else if (sent <= tzpipe::wire::kMaxReplyLength && sent + chunk.size() > tzpipe::wire::kMaxReplyLength)
            queued.set_value();
    }
    ::close(connection);
    // The test reads this error through the future to check how the client's end went away.
    return error;
}

// Installs a handler for SIGUSR1 without SA_RESTART while it lives, the way some hosts do: blocking
// calls of the thread that receives it return EINTR.
class InterruptingSignal
{
public:
    // A value-initialised sigaction leaves sa_flags without SA_RESTART and sa_mask empty. The
    // captureless lambda converts to a plain handler pointer, and the previous disposition is kept
    // in saved_ for the destructor to restore.
    InterruptingSignal()
    {
        struct sigaction interrupt
        {
        };
        interrupt.sa_handler = [](int) {};
        sigaction(SIGUSR1, &interrupt, &saved_);
    }
    ~InterruptingSignal() { sigaction(SIGUSR1, &saved_, nullptr); }

private:
    struct sigaction saved_
    {
    };
};

// The sockets this process holds, as a process it starts sees them.
int socketsInAChild()
{
    // popen runs a shell whose ls lists its own /proc/self/fd, so only descriptors that survive
    // the fork and exec are seen; each symlink target containing "socket:" counts as one socket.
    FILE *listing = ::popen("ls -l /proc/self/fd", "r");
    int sockets = 0;
    char line[512];
    while (std::fgets(line, sizeof(line), listing))
        sockets += std::strstr(line, "socket:") != nullptr;
    ::pclose(listing);
    return sockets;
}

// Binds a listener by hand at the path the pipe name maps to. Any file already there is unlinked
// first so that bind does not fail; a backlog of 1 covers the single client of each test, and a
// failure ends the test program.
int listenAt(const std::string &name)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address;
    const std::string path = tzpipe::wire::socketPath(name);
    const socklen_t length = tzpipe::wire::socketAddress(path, "test", address);
    ::unlink(path.c_str());
    if (::bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(listener, 1) != 0)
        qFatal("cannot listen at %s", path.c_str());
    return listener;
}

} // namespace

class TestLocalSocket : public QObject
{
    Q_OBJECT
private slots:
    // Removes whatever socket file the test left at its pipe name, whether the test passed or
    // failed.
    void cleanup() { ::unlink(tzpipe::wire::socketPath(name).c_str()); }
    // Each test function gets a fresh pipe name, so no test meets another test's socket.
    void init() { name = uniquePipeName(); }

    void exchange_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("callbackReply");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("reply") << QByteArray("ping") << QByteArray("pong") << QByteArray("pong");
        // An empty reply from the callback reaches the client as "#!send:nothing", not as an empty
        // string.
        QTest::newRow("empty reply") << QByteArray("ping") << QByteArray() << QByteArray("#!send:nothing");
        const QByteArray large(5000, 'r');
        // 5000 bytes are more than one 4096-byte chunk, so the reply has to span several reads;
        // the next row does the same for the message.
        QTest::newRow("reply longer than a chunk") << QByteArray("ping") << large << large;
        const QByteArray longMessage(4097, 'm');
        QTest::newRow("message longer than a chunk") << longMessage << QByteArray("ok") << QByteArray("ok");
    }
    void exchange()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, callbackReply);
        QFETCH(QByteArray, received);
        RecordingCallback callback([&](const std::string &) { return callbackReply.toStdString(); });
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        QCOMPARE(QByteArray::fromStdString(connection->request(message.toStdString())), received);
        // A second request checks that the connection stays usable after the first exchange.
        QCOMPARE(QByteArray::fromStdString(connection->request("again")), received);
        // The end marker gets an empty reply and ends the server's run with "client_exited"; the
        // recorded messages show that it never reaches the callback.
        QCOMPARE(connection->request("#!child:close"), std::string());
        QCOMPARE(server->outcome(), std::string("client_exited"));
        QCOMPARE(callback.messages(), (std::vector<std::string> { message.toStdString(), "again" }));
    }

    void endMarker_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("marker") << QByteArray("#!child:close");
        QTest::newRow("marker and more") << QByteArray("#!child:close, and more");
    }
    // Text that only begins with the marker ends the run just as the bare marker does, and the
    // callback sees neither.
    void endMarker()
    {
        QFETCH(QByteArray, message);
        RecordingCallback callback(echoReply);
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        QCOMPARE(connection->request(message.toStdString()), std::string());
        QCOMPARE(server->outcome(), std::string("client_exited"));
        QVERIFY(callback.messages().empty());
    }

    // A message of exactly 4096 bytes is not taken as complete. The server waits, the callback
    // stays silent, and the next piece, "tail", joins it into one message.
    void wholeChunkIsNeverAnswered()
    {
        RecordingCallback callback(echoReply);
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        // send_MessageToServer only writes and reads no reply, unlike request().
        connection->client().send_MessageToServer(std::string(4096, 'x'));
        // The pause gives the server time to hand over the lone chunk, if it were going to, before
        // the check.
        std::this_thread::sleep_for(300ms);
        QVERIFY(callback.messages().empty());
        QCOMPARE(connection->request("tail"), "echo:" + std::string(4096, 'x') + "tail");
        connection->request("#!child:close");
        QCOMPARE(server->outcome(), std::string("client_exited"));
    }

    // A runtime_error from the callback ends the run with its text as the outcome, and the client
    // gets an empty reply.
    void throwingCallbackEndsTheRun()
    {
        RecordingCallback callback(
                [](const std::string &) -> std::string { throw std::runtime_error("boom"); });
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        QCOMPARE(connection->request("ping"), std::string());
        QCOMPARE(server->outcome(), std::string("boom"));
    }

    // A 1.5-second silence between two requests must neither end the run nor drop the connection.
    void pauseLongerThanTheListenerTimeout()
    {
        RecordingCallback callback(echoReply);
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        QCOMPARE(connection->request("one"), std::string("echo:one"));
        std::this_thread::sleep_for(1500ms);
        QCOMPARE(connection->request("two"), std::string("echo:two"));
        connection->request("#!child:close");
        QCOMPARE(server->outcome(), std::string("client_exited"));
    }

    // Connecting starts on another thread before any socket exists. The 300 ms head start makes
    // its first attempts find nothing, and get() returns once the server is up.
    void clientWaitsForALateServer()
    {
        RecordingCallback callback(echoReply);
        auto connecting = std::async(std::launch::async, [this] { return connectTo(name); });
        std::this_thread::sleep_for(300ms);
        auto server = serveInThread(name, &callback);
        auto connection = connecting.get();
        QCOMPARE(connection->request("late"), std::string("echo:late"));
        connection->request("#!child:close");
        QCOMPARE(server->outcome(), std::string("client_exited"));
    }

    void interruptedWaitGoesOn()
    {
        // Installed before the server thread starts, so that thread's blocking waits return EINTR
        // when it is signalled.
        InterruptingSignal interrupting;
        QTemporaryDir folder;
        const std::string outputPath = folder.filePath("output").toStdString();
        RecordingCallback callback(echoReply);
        {
            // Output is captured until the end of this block; the file is read only after the
            // server and connection are gone.
            CapturedOutput output(outputPath);
            auto server = serveInThread(name, &callback);
            // Five signals, 100 ms apart, reach the serving thread while it is still waiting for a
            // client.
            for (int i = 0; i < 5; ++i) {
                std::this_thread::sleep_for(100ms);
                pthread_kill(server->thread(), SIGUSR1);
            }
            auto connection = connectTo(name);
            QCOMPARE(connection->request("ping"), std::string("echo:ping"));
            connection->request("#!child:close");
            QCOMPARE(server->outcome(), std::string("client_exited"));
        }
        QFile output(QString::fromStdString(outputPath));
        QVERIFY(output.open(QIODevice::ReadOnly));
        // The interrupted wait must show up as a warning with errno EINTR and result -1, and the
        // exchange after it must still succeed.
        QVERIFY(output.readAll().contains(QByteArray("WARNING: error is: ") + QByteArray::number(EINTR)
                                          + ", -1\n"));
    }

    // Signals reach the serving thread while it waits for a request and the client's thread while it
    // waits for a reply; both go on waiting.
    void interruptedExchangeGoesOn()
    {
        InterruptingSignal interrupting;
        std::promise<void> interrupted;
        std::shared_future<void> done = interrupted.get_future().share();
        // The callback blocks on "slow" until the test releases it. This holds the client inside
        // its wait for a reply while that thread is being signalled.
        RecordingCallback callback([done](const std::string &message) {
            if (message == "slow")
                done.wait();
            return echoReply(message);
        });
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        QCOMPARE(connection->request("one"), std::string("echo:one"));
        // These signals reach the serving thread between requests, while it waits for the next
        // one.
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(50ms);
            pthread_kill(server->thread(), SIGUSR1);
        }
        std::string reply;
        // The request runs on a thread of its own, so that thread can be signalled while it waits.
        BoundedRun client([&] { reply = connection->request("slow"); });
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(50ms);
            pthread_kill(client.thread(), SIGUSR1);
        }
        // Released only after every signal has been sent; the client must then return with the
        // full reply.
        interrupted.set_value();
        QCOMPARE(client.outcome(), std::string("returned"));
        QCOMPARE(reply, std::string("echo:slow"));
        connection->request("#!child:close");
        QCOMPARE(server->outcome(), std::string("client_exited"));
    }

    // Neither end's sockets reach a process started while they are open.
    void socketsStayOutOfChildProcesses()
    {
        // Counted before either end opens a socket; the same count while both are open means
        // neither end's sockets are inherited by a started process.
        const int before = socketsInAChild();
        RecordingCallback callback(echoReply);
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        QCOMPARE(connection->request("one"), std::string("echo:one"));
        QCOMPARE(socketsInAChild(), before);
        connection->request("#!child:close");
        QCOMPARE(server->outcome(), std::string("client_exited"));
    }

    // However the run ends, the socket file it made goes with it; a socket that another process has
    // put at the path since stays.
    void socketFileGoesWithTheRun_data()
    {
        QTest::addColumn<bool>("callbackThrows");
        QTest::addColumn<bool>("replacedSince");
        QTest::newRow("goodbye") << false << false;
        QTest::newRow("an error") << true << false;
        QTest::newRow("another socket at the path since") << false << true;
    }
    // In the replaced case, listenAt unlinks the run's file and binds a new socket at the same
    // path. Matching device and inode then show that the file left behind is that listener's, not
    // the run's.
    void socketFileGoesWithTheRun()
    {
        QFETCH(bool, callbackThrows);
        QFETCH(bool, replacedSince);
        RecordingCallback callback([&](const std::string &message) -> std::string {
            if (callbackThrows)
                throw std::runtime_error("boom");
            return echoReply(message);
        });
        auto server = serveInThread(name, &callback);
        auto connection = connectTo(name);
        const std::string path = tzpipe::wire::socketPath(name);
        int other = -1;
        struct stat otherFile = {};
        if (replacedSince) {
            other = listenAt(name);
            QCOMPARE(::lstat(path.c_str(), &otherFile), 0);
        }
        // With a throwing callback, "ping" ends the run through the error; otherwise the end
        // marker ends it.
        connection->request(callbackThrows ? "ping" : "#!child:close");
        // Any outcome but a timeout will do here, since only the socket file is being checked.
        QVERIFY(server->outcome() != "timed out");
        struct stat left = {};
        const bool fileLeft = ::lstat(path.c_str(), &left) == 0;
        // Closing the other listener leaves its file in place; cleanup unlinks it.
        if (other != -1)
            ::close(other);
        QCOMPARE(fileLeft, replacedSince);
        if (replacedSince)
            QVERIFY(left.st_dev == otherFile.st_dev && left.st_ino == otherFile.st_ino);
    }

    // A server that has gone makes the next request fail with an error, not a signal that ends the
    // application.
    void requestToAServerThatHasGone()
    {
        // The accepted connection is closed at once, so the client's send finds no reader. The
        // expected text shows that it fails with an error instead of ending the process.
        const int listener = listenAt(name);
        auto connection = connectTo(name);
        ::close(::accept(listener, nullptr, nullptr));
        QCOMPARE(errorOf([&] { connection->request("ping"); }),
                 std::string("send_MessageToServer:Can't send message to server"));
        ::close(listener);
    }

    // A host with many open files hands the listening socket a number beyond a select() set.
    void manyOpenFiles()
    {
        // Raises the soft descriptor limit to FD_SETSIZE + 16 (1040 when FD_SETSIZE is 1024) and
        // skips the test when the hard limit is lower.
        rlimit saved {};
        getrlimit(RLIMIT_NOFILE, &saved);
        const rlim_t needed = FD_SETSIZE + 16;
        if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < needed)
            QSKIP("the descriptor limit is too low");
        rlimit raised = saved;
        raised.rlim_cur = std::max<rlim_t>(saved.rlim_cur, needed);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &raised), 0);
        std::vector<int> filler;
        // dup(0) takes the lowest free numbers until one reaches FD_SETSIZE, so the sockets opened
        // next get numbers at or beyond it. The loop also stops if dup fails.
        for (int fd = ::dup(0); fd != -1; fd = ::dup(0)) {
            filler.push_back(fd);
            if (fd >= FD_SETSIZE)
                break;
        }
        RecordingCallback callback(echoReply);
        {
            auto server = serveInThread(name, &callback);
            auto connection = connectTo(name);
            QCOMPARE(connection->request("ping"), std::string("echo:ping"));
            connection->request("#!child:close");
            QCOMPARE(server->outcome(), std::string("client_exited"));
        }
        // The descriptors are closed and the limit restored only after the inner block has ended
        // both the server and the connection.
        for (int fd : filler)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &saved);
    }

    // The expected replies show the client joining pieces that wait apart and going on after a
    // read that fills exactly 4096 bytes, until the late piece or the end of the stream arrives; a
    // close with nothing sent gives an empty reply.
    void replyFraming_data()
    {
        QTest::addColumn<QByteArrayList>("early");
        QTest::addColumn<QByteArray>("late");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("two pieces before the read")
                << QByteArrayList { "abc", "def" } << QByteArray() << QByteArray("abcdef");
        const QByteArray chunk(4096, 'c');
        QTest::newRow("a whole chunk waits for more")
                << QByteArrayList { chunk } << QByteArray("tail") << chunk + "tail";
        QTest::newRow("a whole chunk, then the end of the stream")
                << QByteArrayList { chunk } << QByteArray() << chunk;
        QTest::newRow("closed without a reply") << QByteArrayList {} << QByteArray() << QByteArray();
    }
    void replyFraming()
    {
        QFETCH(QByteArrayList, early);
        QFETCH(QByteArray, late);
        QFETCH(QByteArray, reply);
        const int listener = listenAt(name);
        std::promise<void> sent;
        std::thread server(handServer, listener, early, late, std::ref(sent));
        auto connection = connectTo(name);
        connection->client().send_MessageToServer("ping");
        // Waiting for the promise means every early piece is already on the socket when
        // receive_MessageFromServer begins.
        sent.get_future().wait();
        QCOMPARE(QByteArray::fromStdString(connection->client().receive_MessageFromServer()), reply);
        // Joined before the listener is closed, because handServer's accept uses it.
        server.join();
        ::close(listener);
    }

    // A peer that never stops sending: the reply fails once it outgrows the limit, and the client
    // drops the connection, so the peer's sending ends and later requests send nothing.
    void floodingPeerIsCutOff()
    {
        const int listener = listenAt(name);
        std::promise<void> queued;
        auto peer = std::async(std::launch::async, floodingPeer, listener, std::ref(queued));
        auto connection = connectTo(name);
        connection->client().send_MessageToServer("ping");
        // The receive starts only once more than the limit is already queued, so it reaches the
        // limit without waiting.
        queued.get_future().wait();
        QCOMPARE(errorOf([&] { connection->client().receive_MessageFromServer(); }),
                 std::string("receive_MessageFromServer:Reply is too long"));
        std::string reply = "unset";
        // After the failure the connection is dropped: the next request throws nothing and returns
        // empty.
        QCOMPARE(errorOf([&] { reply = connection->request("again"); }), std::string("none"));
        QCOMPARE(reply, std::string());
        // The client closed its end: the peer's next send finds it closed or reset.
        const int ended = peer.get();
        // The error message shows which errno it was if the check fails.
        QVERIFY2(ended == EPIPE || ended == ECONNRESET, std::strerror(ended));
        ::close(listener);
    }

    void requestWithoutConnection()
    {
        const int listener = listenAt(name);
        // Built directly rather than through the factory; its request returns empty, and within
        // 100 ms no connection reaches the listener.
        tzpipe::ServerConnection connection(name);
        QCOMPARE(connection.request("ping"), std::string());
        pollfd waiting { listener, POLLIN, 0 };
        QCOMPARE(::poll(&waiting, 1, 100), 0);
        ::close(listener);
    }

    void socketPath_data()
    {
        QTest::addColumn<QString>("pipeName");
        QTest::addColumn<QString>("path");
        // A name without a leading slash goes under /tmp/, even one that starts with "tmp/", while
        // a name with a leading slash is used as it is.
        QTest::newRow("plain name") << "velumo_pipe_abcdefghij"
                                    << "/tmp/velumo_pipe_abcdefghij";
        QTest::newRow("already a path") << "/tmp/velumo_pipe_x"
                                        << "/tmp/velumo_pipe_x";
        QTest::newRow("prefix without the slash") << "tmp/velumo_pipe_x"
                                                  << "/tmp/tmp/velumo_pipe_x";
    }
    void socketPath()
    {
        QFETCH(QString, pipeName);
        QFETCH(QString, path);
        QCOMPARE(QString::fromStdString(tzpipe::wire::socketPath(pipeName.toStdString())), path);
    }

    void pathTooLong()
    {
        // The longest name the test expects socketAddress to accept; one more character must fail
        // at both ends.
        const std::string longest(103 - 5, 'n');
        sockaddr_un address;
        QVERIFY(tzpipe::wire::socketAddress(tzpipe::wire::socketPath(longest), "test", address) > 0);
        const std::string tooLong = longest + "n";
        RecordingCallback callback(echoReply);
        auto server = serveInThread(tooLong, &callback);
        // The server and the client report the same cause under different prefixes, "connect:" and
        // "connect_server:".
        QCOMPARE(server->outcome(), std::string("connect:Socket path is too long"));
        QCOMPARE(connectError(tooLong), std::string("connect_server:Socket path is too long"));
    }

    // With no socket at the path, connecting ends in this runtime error instead of a connection.
    void noServer() { QCOMPARE(connectError(name), std::string("connect_server:Can't connect to socket")); }

private:
    // Set by init for each test function; cleanup and the tests derive the socket path from it.
    std::string name;
};

QTEST_GUILESS_MAIN(TestLocalSocket)
#include "tst_localsocket.moc"
