/*
 * Runs NetworkRequest against a local HTTPS server whose certificate comes from an authority
 * trusted for the whole run. init gives each test a fresh server, so routes and recorded requests
 * never carry over. The tests cover the query string, how a body becomes a map, the
 * one-query-at-a-time rule, redirects and their failures, the deadline and the body-size limit.
 * Each test waits on the reply signal through a QSignalSpy.
 */
#include "platform/computername.h"
#include "testauthority.h"
#include "testhttpsserver.h"
#include "toolbox/system/systeminfo.h"
#include "updates/networkrequest.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

// The upper bound on any wait for a reply; a passing test returns as soon as the signal arrives.
const int generousWait = 30000;

// A request that sends a computer name chosen by the test.
class NamedRequest : public NetworkRequest
{
public:
    NamedRequest(const QString &serviceHost, const QString &name)
        : NetworkRequest(serviceHost), name(name) { }

protected:
    // Replaces the computer's name so a test can send one with spaces, quotes or non-ASCII
    // letters, or none at all.
    QString localHostName() const override { return name; }

private:
    QString name;
};

QVariantMap awaitReply(QSignalSpy &spy)
{
    // A reply that has already been caught is taken without waiting. On a timeout the returned map
    // has neither "version" nor "error", so the caller's comparison fails instead of takeFirst()
    // running on an empty spy.
    if (spy.isEmpty() && !spy.wait(generousWait))
        return { { "test", "no reply" } };
    return spy.takeFirst().at(0).toMap();
}

QString errorOf(QSignalSpy &spy)
{
    const QVariantMap map = awaitReply(spy);
    // Only a one-item map counts as a failure; a real answer or the timeout map yields an empty
    // string, which no expected message matches.
    return map.size() == 1 ? map.value("error").toString() : QString();
}

// Holds an integer and a nested object with an array, to show how numbers and nesting come
// through.
const QByteArray answer = R"({"version": "1.6.0", "build-date": "2026-11-02", "beta": 1,
                              "url": "https://example.com/velumo", "notes": {"size": [1, 2]}})";

} // namespace

class TestNetworkRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(authority.isValid());
        // Done once for the run, before any server or request exists.
        authority.trustInDefaultConfiguration();
    }

    void init()
    {
        server.reset(new TestHttpsServer(authority.trusted));
        QVERIFY(server->isListening());
    }

    void sendsTheQuery_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("betas");
        QTest::newRow("spaces, quotes, non-ASCII")
                << QStringLiteral("Ana's \"Mac\" Bücher & Söhne+1") << false;
        QTest::newRow("betas wanted") << QStringLiteral("studio-1") << true;
        QTest::newRow("name unavailable") << QString() << false;
    }
    void sendsTheQuery()
    {
        QFETCH(QString, name);
        QFETCH(bool, betas);
        server->answer("/updates", 200, answer);
        NamedRequest request(server->hostAndPort(), name);
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", betas);
        QCOMPARE(awaitReply(spy).value("version").toString(), "1.6.0");

        QCOMPARE(server->requests.size(), 1);
        const QString target = server->requests.first();
        // The pattern fixes the order of the items and allows only unreserved characters and
        // percent escapes, so every special character of the name must arrive encoded. The host
        // value may be empty; the os value may not.
        QVERIFY2(QRegularExpression("^/updates\\?product=Velumo&current=1\\.5\\.1&host=[A-Za-z0-9%._~-]*"
                                    "&os=[A-Za-z0-9%._~-]+(&beta=1)?$")
                         .match(target)
                         .hasMatch(),
                 qPrintable(target));
        QList<QPair<QString, QString>> expected = {
            { "product", "Velumo" },
            { "current", "1.5.1" },
            { "host", name },
            { "os", SystemInfo::osName() + ' ' + SystemInfo::osVersionString() },
        };
        if (betas)
            expected.append(qMakePair(QStringLiteral("beta"), QStringLiteral("1")));
        // Decoding the items and comparing them in order shows that the name survives unchanged,
        // '&' and '+' included, and that "beta" comes last and only when betas are wanted.
        QCOMPARE(QUrlQuery(QUrl(target).query()).queryItems(QUrl::FullyDecoded), expected);
    }

    void sendsThisComputersNameToTheConfiguredService()
    {
        server->answer("/updates", 200, answer);
        // The variable is unset before get(), so the request must read it while it is being
        // constructed.
        qputenv("VELUMO_UPDATE_HOST", server->hostAndPort().toUtf8());
        NetworkRequest request;
        qunsetenv("VELUMO_UPDATE_HOST");
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        QCOMPARE(awaitReply(spy).value("version").toString(), "1.6.0");
        QCOMPARE(server->requests.size(), 1);
        // This is no NamedRequest, so the host item must be the platform's own name for this
        // computer.
        QCOMPARE(QUrlQuery(QUrl(server->requests.first()).query()).queryItemValue("host", QUrl::FullyDecoded),
                 QString::fromStdString(platform::computerName()));
    }

    void turnsTheBodyIntoAMap_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariantMap>("expected");
        // JSON numbers come back as doubles, so 1 becomes 1.0 and the array becomes [1.0, 2.0].
        QTest::newRow("object") << answer
                                << QVariantMap { { "version", "1.6.0" },
                                                 { "build-date", "2026-11-02" },
                                                 { "beta", 1.0 },
                                                 { "url", "https://example.com/velumo" },
                                                 { "notes",
                                                   QVariantMap { { "size", QVariantList { 1.0, 2.0 } } } } };
        // A body that is not a JSON object gives an empty map, not an "error" map.
        QTest::newRow("array") << QByteArray("[1, 2]") << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << QVariantMap();
        QTest::newRow("empty") << QByteArray() << QVariantMap();
    }
    void turnsTheBodyIntoAMap()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVariantMap, expected);
        server->answer("/updates", 200, body);
        NetworkRequest request(server->hostAndPort());
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        QCOMPARE(awaitReply(spy), expected);
    }

    void sendsOneQueryAtATime()
    {
        server->answer("/updates", 200, answer);
        NetworkRequest request(server->hostAndPort());
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        // This call comes while the first query is in flight, so it is ignored; its beta flag
        // would show in the request if it had been sent.
        request.get("Velumo", "1.5.1", true);
        QVERIFY(spy.wait(generousWait));
        // Gives any second reply time to arrive before the count is checked.
        QTest::qWait(200);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(server->requests.size(), 1);
        QVERIFY(!server->requests.first().contains("beta"));

        // After the reply the query is free again, and this call reaches the server.
        request.get("Velumo", "1.5.1", true);
        QVERIFY(spy.wait(generousWait));
        QCOMPARE(server->requests.size(), 2);
    }

    // Each row's routes are pairs of a path and where it redirects; the last target answers.
    void followsRedirects_data()
    {
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QStringList>("paths");
        // "moved/here" is resolved against /updates, giving /moved/here.
        QTest::newRow("relative") << QStringList { "/updates", "moved/here" }
                                  << QStringList { "/updates", "/moved/here" };
        // The absolute redirect goes to /b on the same server; "../c/d" resolved against /b gives
        // /c/d.
        QTest::newRow("absolute, then relative")
                << QStringList { "/updates", "https://127.0.0.1:%1/b", "/b", "../c/d" }
                << QStringList { "/updates", "/b", "/c/d" };
    }
    void followsRedirects()
    {
        QFETCH(QStringList, routes);
        QFETCH(QStringList, paths);
        const QString port = QString::number(server->serverPort());
        for (int i = 0; i + 1 < routes.size(); i += 2)
            server->redirect(routes[i], QString(routes[i + 1]).replace("%1", port));
        server->answer(paths.last(), 200, answer);
        NetworkRequest request(server->hostAndPort());
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        QCOMPARE(awaitReply(spy).value("version").toString(), "1.6.0");
        QStringList seen;
        for (const QString &target : server->requests)
            seen << QUrl(target).path();
        // Every hop is a new request to the server, so the recorded paths list the whole route.
        QCOMPARE(seen, paths);
    }

    // Each row's chain redirects every path to the next; %1 is the server's port.
    void reportsFailures_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("requests");
        // The chain sets /updates to /b and /b to /updates, overwriting the answer for /updates.
        // The query asks for /updates, /b and /updates, then refuses the repeat of /b, which makes
        // three requests.
        QTest::newRow("cycle") << true << QStringList { "/updates", "/b", "/updates", "/b" }
                               << QStringLiteral("Сyclic redirection to: https://127.0.0.1:%1/b") << 3;
        // An http target is refused before it is requested, so only the first request reaches the
        // server.
        QTest::newRow("to http") << true << QStringList { "/updates", "http://127.0.0.1:%1/plain" }
                                 << "Insecure redirection refused: http://127.0.0.1:%1/plain" << 1;
        QStringList endless { "/updates" };
        for (int i = 1; i <= 12; ++i)
            endless << QStringLiteral("/r%1").arg(i);
        // Thirteen paths make twelve redirects. The query asks for /updates and /r1 through /r10
        // (11 requests) and refuses the redirect to /r11.
        QTest::newRow("too many") << true << endless
                                  << "Too many redirections, last to: https://127.0.0.1:%1/r11" << 11;
        // /gone has no route of its own, so the server's 404 ends the second request.
        QTest::newRow("not found") << true << QStringList { "/updates", "/gone" }
                                   << "Error code: 203, error message: Error transferring "
                                      "https://127.0.0.1:%1/gone - server replied: Not Found"
                                   << 2;
        // The self-signed certificate fails the handshake, so the server never reads an HTTP
        // request.
        QTest::newRow("untrusted certificate")
                << false << QStringList() << "Error code: 6, error message: SSL handshake failed" << 0;
    }
    void reportsFailures()
    {
        QFETCH(bool, trusted);
        QFETCH(QStringList, chain);
        QFETCH(QString, error);
        QFETCH(int, requests);
        // Replaces the server that init made with one presenting the self-signed certificate.
        if (!trusted)
            server.reset(new TestHttpsServer(authority.stranger));
        const QString port = QString::number(server->serverPort());
        server->answer("/updates", 200, answer);
        // Each path in the chain redirects to the next one; the loop gives the last entry no
        // route.
        for (int i = 0; i + 1 < chain.size(); ++i)
            server->redirect(chain[i], QString(chain[i + 1]).replace("%1", port));
        NetworkRequest request(server->hostAndPort());
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        const QString reported = errorOf(spy);
        QVERIFY2(reported.startsWith(error.replace("%1", port)), qPrintable(reported));
        QCOMPARE(server->requests.size(), requests);
    }

    // However the service keeps the query open, it ends at its deadline, redirects included.
    void endsAtTheDeadline_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::newRow("silent") << "silent";
        QTest::newRow("a byte now and then") << "trickle";
        QTest::newRow("after a redirect") << "redirect";
    }
    void endsAtTheDeadline()
    {
        QFETCH(QString, behaviour);
        // Silent: /updates never answers. Trickle: /updates sends a space every 50 ms. Redirect:
        // /updates sends the query on to /slow, which trickles, so the deadline must cover both
        // hops.
        if (behaviour == "silent")
            server->stayQuiet("/updates");
        else
            server->stream("/slow", " ", 50);
        if (behaviour == "trickle")
            server->stream("/updates", " ", 50);
        if (behaviour == "redirect")
            server->redirect("/updates", server->url("/slow"));
        NetworkRequest request(server->hostAndPort());
        request.setDeadline(600);
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        QCOMPARE(errorOf(spy),
                 "Error code: 4, error message: The update service did not answer within 600 ms");

        // The query is free again for the next check.
        server->answer("/updates", 200, answer);
        // Back to the long deadline, so only a real failure could stop the second query.
        request.setDeadline(generousWait);
        request.get("Velumo", "1.5.1", false);
        QCOMPARE(awaitReply(spy).value("version").toString(), "1.6.0");
        // No late reply from the abandoned query follows the good one.
        QVERIFY(spy.isEmpty());
    }

    void refusesAnOversizedBody_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::newRow("declared length") << false;
        QTest::newRow("endless chunked body") << true;
    }
    void refusesAnOversizedBody()
    {
        QFETCH(bool, endless);
        // 64 KiB every millisecond with no declared length, so only counting the received bytes
        // can stop it.
        if (endless)
            server->stream("/updates", QByteArray(64 * 1024, ' '), 1);
        else
            server->answer("/updates", 200, QByteArray(NetworkRequest::maximumBodySize + 1, ' '));
        NetworkRequest request(server->hostAndPort());
        QSignalSpy spy(&request, &NetworkRequest::reply);
        request.get("Velumo", "1.5.1", false);
        QCOMPARE(errorOf(spy), "The update service's reply is larger than 1048576 bytes");
    }

private:
    TestAuthority authority;
    QScopedPointer<TestHttpsServer> server;
};

QTEST_GUILESS_MAIN(TestNetworkRequest)
#include "tst_networkrequest.moc"
