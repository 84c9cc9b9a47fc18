#include "fakebridge.h"
#include "updates/updatechecker.h"

#include <QtTest>

// The start-up check may run once per process, so CTest runs each case in its own process.
namespace {

const QString nowhere = QStringLiteral("127.0.0.1:9");

// Waits until a timer armed now for one second has fired. Timers of equal length fire in the
// order they were armed, so a start-up check armed before this call has had its turn.
bool waitPastTheStartupDelay()
{
    bool fired = false;
    QTimer::singleShot(1000, [&fired] { fired = true; });
    const bool passed = QTest::qWaitFor([&fired] { return fired; }, 60000);
    QCoreApplication::processEvents();
    return passed;
}

} // namespace

class TestStartupCheck : public QObject
{
    Q_OBJECT
private slots:
    void runsOnceAfterASecond()
    {
        auto bridge = QSharedPointer<FakeBridge>::create();
        UpdateChecker checker(bridge, nowhere);
        checker.checkOnStartup();
        QCoreApplication::processEvents();
        QCOMPARE(bridge->checks, 0);
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(bridge->checks, 1);
        // Its answer (here: nobody listens) is handled like that of any other check.
        QTRY_COMPARE_WITH_TIMEOUT(bridge->lines.size(), 1, 30000);
        QVERIFY2(bridge->lines.first().startsWith("Error checking for updates: Error code: "),
                 qPrintable(bridge->lines.first()));

        auto second = QSharedPointer<FakeBridge>::create();
        UpdateChecker secondChecker(second, nowhere);
        secondChecker.checkOnStartup();
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(second->checks, 0);
    }

    void cancelledByReadingThePresenter()
    {
        auto bridge = QSharedPointer<FakeBridge>::create();
        UpdateChecker checker(bridge, nowhere);
        checker.checkOnStartup();
        checker.presenter();
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(bridge->checks, 0);
    }

    void skippedWhenDisabled()
    {
        auto bridge = QSharedPointer<FakeBridge>::create();
        bridge->disabled = true;
        UpdateChecker checker(bridge, nowhere);
        checker.checkOnStartup();
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(bridge->checks, 0);

        auto enabled = QSharedPointer<FakeBridge>::create();
        UpdateChecker later(enabled, nowhere);
        later.checkOnStartup();
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(enabled->checks, 0);
    }

    void goesWithItsChecker()
    {
        auto bridge = QSharedPointer<FakeBridge>::create();
        {
            UpdateChecker checker(bridge, nowhere);
            checker.checkOnStartup();
        }
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(bridge->checks, 0);

        UpdateChecker checker(bridge, nowhere);
        checker.checkOnStartup();
        QVERIFY(waitPastTheStartupDelay());
        QCOMPARE(bridge->checks, 1);
    }
};

QTEST_GUILESS_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
