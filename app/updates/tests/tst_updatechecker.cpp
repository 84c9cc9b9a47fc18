/*
 * Tests UpdateChecker's handling of the service's answer and the pieces around it, mostly without
 * a network. They cover VersionChecker's parsing and comparison, how a reply map becomes presenter
 * state and log lines, the weekly reminder after "later", dismissing the banner, and the
 * presenter's view of the running version. Replies are passed straight to onReply, and a
 * FakeBridge supplies the settings and keeps the log lines. Only the last test talks to a local
 * HTTPS server, following a check started from the screen to its end.
 */
#include "fakebridge.h"
#include "testauthority.h"
#include "testhttpsserver.h"
#include "updates/updatechecker.h"
#include "updates/versionchecker.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

namespace {

// Nothing listens there: checks that reach the network fail at once, on this machine.
const QString nowhere = QStringLiteral("127.0.0.1:9");
// What the presenter shows after any failed check; the details go only to the log.
const QString userError = QStringLiteral("Velumo failed to check for updates.\n"
                                         "Try again later or see logs for more information.");
const QString parseFailure
        = QStringLiteral("Error checking for updates: Update checker failed: "
                         "VersionChecker::parse_version(): can't parse version into number");

const QByteArray serviceAnswer = R"({"version": "1.6.0", "build-date": "2026-11-02",
                                     "url": "https://example.com/v"})";

// A reply map in the form the service sends it; beta is stored as a double, the type JSON numbers
// come back as.
QVariantMap answer(const QString &version, const QString &date, const QString &url, int beta = 0)
{
    QVariantMap map { { "version", version }, { "build-date", date }, { "url", url } };
    if (beta)
        map.insert("beta", double(beta));
    return map;
}

} // namespace

class TestUpdateChecker : public QObject
{
    Q_OBJECT
private slots:
    void parsesVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("parts");
        QTest::newRow("two parts") << "1.5" << QVector<int> { 1, 5, 0 };
        QTest::newRow("four parts") << "1.5.1.9" << QVector<int> { 1, 5, 1 };
        // Surrounding blanks are trimmed; an empty part or any non-digit makes the parse throw.
        QTest::newRow("blanks around") << " 2.0.13\n" << QVector<int> { 2, 0, 13 };
        QTest::newRow("empty") << "" << QVector<int>();
        QTest::newRow("empty part") << "1..2" << QVector<int>();
        QTest::newRow("letter in front") << "v1.2" << QVector<int>();
        QTest::newRow("letter inside") << "1.x" << QVector<int>();
    }
    void parsesVersions()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, parts);
        // Pre-filled with 7, so any part the parser leaves unwritten shows up in the comparison.
        int out[3] = { 7, 7, 7 };
        try {
            VersionChecker::parse_version(text, out);
            QCOMPARE(QVector<int>(out, out + 3), parts);
        } catch (const std::runtime_error &e) {
            QVERIFY(parts.isEmpty());
            QCOMPARE(e.what(), "VersionChecker::parse_version(): can't parse version into number");
        }
    }

    void comparesVersions_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("newer");
        // Parts compare as numbers: 1.10.0 is newer than 1.5.1, although "1.1" sorts before "1.5"
        // as text.
        for (const char *version : { "1.5.2", "1.6", "2", "1.10.0" })
            QTest::newRow(version) << version << true;
        for (const char *version : { "1.5.1", "1.5.0", "1.4.9", "1.5.1.1", "0.9.9" })
            QTest::newRow(version) << version << false;
    }
    void comparesVersions()
    {
        QFETCH(QString, candidate);
        QFETCH(bool, newer);
        QCOMPARE(VersionChecker::is_newer("1.5.1", candidate), newer);
    }

    void showsTheAnswer_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("versionNew");
        QTest::addColumn<QString>("urlUpdate");
        QTest::addColumn<QString>("logLine");
        const QString url = QStringLiteral("https://example.com/velumo");
        // The service's error text is trimmed before it is logged.
        QTest::newRow("service error")
                << QVariantMap { { "error", " Error code: 203, error message: gone \n" } } << "error"
                << ""
                << ""
                << "Error checking for updates: Error code: 203, error message: gone";
        QTest::newRow("same version") << answer("1.5.1", "2026-11-02", url) << "none"
                                      << ""
                                      << ""
                                      << "";
        // The version is trimmed and marked "(beta)" when beta is set.
        QTest::newRow("newer beta") << answer(" 1.6.0 ", "2026-11-02", url, 1) << "free"
                                    << "1.6.0 (beta)" << url << "";
        // Plain http download links are accepted, and so is a one-part version.
        QTest::newRow("newer, plain http") << answer("2", "2026-11-02", "http://example.com/v") << "free"
                                           << "2"
                                           << "http://example.com/v"
                                           << "";
        QTest::newRow("build date missing")
                << QVariantMap { { "version", "1.6.0" }, { "url", url } } << "error"
                << ""
                << ""
                << "Error checking for updates: version = 1.6.0, date = , url = " + url;
        // A date made only of blanks counts as missing and is logged empty.
        QTest::newRow("build date blank")
                << answer("1.6.0", "  ", url) << "error"
                << ""
                << ""
                << "Error checking for updates: version = 1.6.0, date = , url = " + url;
        // Rejected links are a relative path, another scheme, a script link and https with no
        // host; each is logged exactly as received.
        for (const char *bad :
             { "downloads/velumo.dmg", "ftp://example.com/v", "javascript:alert(1)", "https://" })
            QTest::newRow(qPrintable(QStringLiteral("url %1").arg(bad)))
                    << answer("1.6.0", "2026-11-02", bad) << "error"
                    << ""
                    << ""
                    << "Error checking for updates: version = 1.6.0, date = 2026-11-02, url = "
                               + QString(bad);
        // A space or a percent sign in the link passes through to urlUpdate unchanged.
        for (const char *sent : { "https://example.com/Velumo 1.6.dmg", "https://example.com/100%.dmg" })
            QTest::newRow(qPrintable(QStringLiteral("url %1").arg(sent)))
                    << answer("1.6.0", "2026-11-02", sent) << "free"
                    << "1.6.0" << sent << "";
        // An empty map logs all three fields empty.
        QTest::newRow("not an object") << QVariantMap() << "error"
                                       << ""
                                       << ""
                                       << "Error checking for updates: version = , date = , url = ";
        QTest::newRow("unparsable version") << answer("1.x", "2026-11-02", url) << "error"
                                            << ""
                                            << "" << parseFailure;
    }
    void showsTheAnswer()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QString, status);
        QFETCH(QString, versionNew);
        QFETCH(QString, urlUpdate);
        QFETCH(QString, logLine);
        auto bridge = QSharedPointer<FakeBridge>::create();
        UpdateChecker checker(bridge, nowhere);
        auto presenter = checker.presenter();
        QStringList seenAtStatus;
        // Reads the fields at the moment the status changes, so versionNew and urlUpdate must
        // already be set when the signal fires.
        connect(presenter.data(), &UpdateCheckerPresenter::statusChanged, this, [&] {
            seenAtStatus
                    = QStringList { presenter->status(), presenter->versionNew(), presenter->urlUpdate() };
        });
        checker.onReply(map);
        QCOMPARE(seenAtStatus, (QStringList { status, versionNew, urlUpdate }));
        QCOMPARE(presenter->error(), status == "error" ? userError : QString());
        // A success logs nothing, and each failure logs exactly one line.
        QCOMPARE(bridge->lines, logLine.isEmpty() ? QStringList() : QStringList { logLine });
    }

    void remindsWeeklyAfterLater_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::addColumn<int>("daysSinceLater");
        QTest::addColumn<bool>("found");
        // -1 leaves lastUpdateChecked invalid, as if "later" had never been pressed.
        QTest::newRow("never put off") << true << -1 << true;
        // Six days after "later" the checker stays quiet; from the seventh day on, updateFound
        // fires again.
        QTest::newRow("six days") << true << 6 << false;
        QTest::newRow("seven days") << true << 7 << true;
        // With notifications off, a newer version never raises updateFound.
        QTest::newRow("not wanted") << false << -1 << false;
    }
    void remindsWeeklyAfterLater()
    {
        QFETCH(bool, notify);
        QFETCH(int, daysSinceLater);
        QFETCH(bool, found);
        auto bridge = QSharedPointer<FakeBridge>::create();
        bridge->notify = notify;
        if (daysSinceLater >= 0)
            bridge->lastChecked = QDate::currentDate().addDays(-daysSinceLater);
        UpdateChecker checker(bridge, nowhere);
        QSignalSpy spy(&checker, &UpdateChecker::updateFound);
        checker.onReply(answer("1.6.0", "2026-11-02", "https://example.com/velumo"));
        QCOMPARE(spy.size(), found ? 1 : 0);
    }

    void putsTheBannerAway_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("later") << true;
        QTest::newRow("close") << false;
    }
    void putsTheBannerAway()
    {
        QFETCH(bool, later);
        auto bridge = QSharedPointer<FakeBridge>::create();
        UpdateChecker checker(bridge, nowhere);
        auto presenter = checker.presenter();
        checker.onReply(answer("1.6.0", "2026-11-02", "https://example.com/velumo"));
        QCOMPARE(presenter->status(), "free");
        QSignalSpy statusSpy(presenter.data(), &UpdateCheckerPresenter::statusChanged);
        QSignalSpy closedSpy(presenter.data(), &UpdateCheckerPresenter::closed);
        if (later)
            presenter->later();
        else
            presenter->close();
        // Both buttons hide the banner by resetting the status without emitting statusChanged, and
        // each emits closed once.
        QCOMPARE(presenter->status(), "unknown");
        QCOMPARE(statusSpy.size(), 0);
        QCOMPARE(closedSpy.size(), 1);
        // Only "later" records today's date, which starts the seven-day pause; close leaves the
        // date unset.
        QCOMPARE(bridge->lastChecked, later ? QDate::currentDate() : QDate());
        // The version that was found can still be read after the banner is gone.
        QCOMPARE(presenter->versionNew(), "1.6.0");
    }

    void presenterShowsTheRunningVersion_data()
    {
        QTest::addColumn<bool>("beta");
        QTest::addColumn<QString>("versionCurrent");
        QTest::newRow("release") << false << "1.5.1";
        // A beta build shows its version with " (beta)" appended.
        QTest::newRow("beta") << true << "1.5.1 (beta)";
    }
    void presenterShowsTheRunningVersion()
    {
        QFETCH(bool, beta);
        QFETCH(QString, versionCurrent);
        auto bridge = QSharedPointer<FakeBridge>::create();
        bridge->beta = beta;
        UpdateChecker checker(bridge, nowhere);
        auto presenter = checker.presenter();
        QCOMPARE(presenter->versionCurrent(), versionCurrent);
        QCOMPARE(presenter->appName(), "Velumo");
        QCOMPARE(presenter->status(), "unknown");
    }

    // The screen's check runs even with the start-up check switched off, starts from "checking"
    // with the last error cleared, and ends with the service's answer.
    void screenChecksWithTheService()
    {
        TestAuthority authority;
        QVERIFY(authority.isValid());
        // This test builds its own authority and server; the other tests here pass replies
        // straight to onReply.
        authority.trustInDefaultConfiguration();
        TestHttpsServer server(authority.trusted);
        server.answer("/updates", 200, serviceAnswer);
        auto bridge = QSharedPointer<FakeBridge>::create();
        // disabled only governs the start-up check, and betas adds beta=1 to the query.
        bridge->disabled = true;
        bridge->betas = true;
        UpdateChecker checker(bridge, server.hostAndPort());
        auto presenter = checker.presenter();
        // A stale error that startChecking must clear.
        presenter->setError("earlier failure");
        QSignalSpy statusSpy(presenter.data(), &UpdateCheckerPresenter::statusChanged);
        presenter->startChecking();
        QCOMPARE(presenter->status(), "checking");
        QCOMPARE(presenter->error(), "");
        QTRY_COMPARE_WITH_TIMEOUT(presenter->status(), "free", 30000);
        // Exactly two changes: first to "checking", then to "free".
        QCOMPARE(statusSpy.size(), 2);
        // The check read includingBetas once, so it ran exactly once.
        QCOMPARE(bridge->checks, 1);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.first().endsWith("&beta=1"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
