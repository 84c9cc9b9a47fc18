/*
 * Drives runWithAdministratorRights through a shell script used as the elevation command and a
 * probe program, both steered by environment variables. The probe records its arguments in one
 * file, and a second file appears when elevation is asked, so each case can tell whether elevation
 * was asked and whether the program ran. The table maps probe exit statuses, a killing signal and
 * refusals by the elevation command onto the expected error number and message. init resets the
 * variables and removes both records before each case.
 */
#include "platform/administratorrun.h"

#include <QtTest>

#include <csignal>

// The run with administrator rights, through a fake elevation command that either refuses (as a
// dismissed prompt or a refused authorisation does) or runs the program, which is a tiny script
// ending as each case asks.
class TestAdministratorRun : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // One temporary folder serves every case of this object, so the removals below keep one
        // case's records from showing up in the next.
        QVERIFY(folder.isValid());
        qputenv("PROBE_RECORD", QFile::encodeName(recordPath()));
        qputenv("ELEVATION_RECORD", QFile::encodeName(elevationRecordPath()));
        // Unset because outcome sets ELEVATION_REFUSES only for rows that have a value; an earlier
        // row's value would otherwise carry over.
        qunsetenv("PROBE_EXIT");
        qunsetenv("ELEVATION_REFUSES");
        QFile::remove(recordPath());
        QFile::remove(elevationRecordPath());
    }

    void outcome_data()
    {
        QTest::addColumn<QByteArray>("probeExit");
        QTest::addColumn<QByteArray>("elevationRefuses");
        QTest::addColumn<bool>("alreadyAdministrator");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("programRan");
        QTest::addColumn<bool>("elevationAsked");
        QTest::newRow("success") << QByteArray("0") << QByteArray() << false << 0 << "" << true << true;
        QTest::newRow("status 1") << QByteArray("1") << QByteArray() << false << 1
                                  << "ended with exit status 1" << true << true;
        QTest::newRow("status 2") << QByteArray("2") << QByteArray() << false << 2
                                  << "ended with exit status 2" << true << true;
        QTest::newRow("status 253") << QByteArray("253") << QByteArray() << false << 253
                                    << "ended with exit status 253" << true << true;
        QTest::newRow("status 255") << QByteArray("255") << QByteArray() << false << 255
                                    << "ended with exit status 255" << true << true;
        // A killed program is expected as 128 plus the signal number, 128 + 9 = 137 for SIGKILL.
        QTest::newRow("killed") << QByteArray("kill") << QByteArray() << false << 128 + SIGKILL
                                << "was ended by signal 9" << true << true;
        // Exit statuses 126 and 127 from the elevation command mean no authorisation: reported as
        // -128, with the program never run.
        QTest::newRow("prompt dismissed") << QByteArray("0") << QByteArray("126") << false << -128
                                          << "authorisation was not given" << false << true;
        QTest::newRow("authorisation refused") << QByteArray("0") << QByteArray("127") << false << -128
                                               << "authorisation was not given" << false << true;
        // Already administrator, no elevation command runs, so its refusal setting has no effect
        // and the program runs directly.
        QTest::newRow("already administrator")
                << QByteArray("0") << QByteArray("126") << true << 0 << "" << true << false;
        // Without elevation a 126 is the program's own status and is reported as such, not as a
        // refusal.
        QTest::newRow("already administrator, program's own 126")
                << QByteArray("126") << QByteArray() << true << 126 << "ended with exit status 126" << true
                << false;
    }
    void outcome()
    {
        QFETCH(QByteArray, probeExit);
        QFETCH(QByteArray, elevationRefuses);
        QFETCH(bool, alreadyAdministrator);
        QFETCH(int, errorNumber);
        QFETCH(QString, message);
        QFETCH(bool, programRan);
        QFETCH(bool, elevationAsked);
        qputenv("PROBE_EXIT", probeExit);
        if (!elevationRefuses.isEmpty())
            qputenv("ELEVATION_REFUSES", elevationRefuses);

        const platform::PrivilegedOutcome outcome = platform::runWithAdministratorRights(
                ARGS_PROBE, { "x" }, fakeElevation(alreadyAdministrator));
        QCOMPARE(outcome.errorNumber, errorNumber);
        const QString actual = QString::fromStdString(outcome.message);
        // An empty expected message requires an empty result; otherwise the expected text need
        // only appear within the result.
        QVERIFY2(message.isEmpty() ? actual.isEmpty() : actual.contains(message), qPrintable(actual));
        QCOMPARE(QFile::exists(recordPath()), programRan);
        QCOMPARE(QFile::exists(elevationRecordPath()), elevationAsked);
    }

    // No shell stands between: every argument arrives whole, and nothing in it is run.
    void argumentsArriveAsTheyAre()
    {
        const std::vector<std::string> arguments
                = { "--install-plugins=/tmp/a plan", "it's \"quoted\"", "$(touch " + pwnedPath() + ")",
                    "`touch " + pwnedPath() + "`",   "back\\slash;|&",  "" };
        const platform::PrivilegedOutcome outcome
                = platform::runWithAdministratorRights(ARGS_PROBE, arguments, fakeElevation(false));
        QCOMPARE(outcome.errorNumber, 0);
        QFile record(recordPath());
        QVERIFY(record.open(QIODevice::ReadOnly));
        // Each argument is recorded followed by a NUL, so splitting leaves an empty last piece,
        // removed and checked here; the empty argument shows as an empty piece before it.
        QList<QByteArray> received = record.readAll().split('\0');
        QCOMPARE(received.takeLast(), QByteArray());
        QCOMPARE(received.size(), int(arguments.size()));
        for (int i = 0; i < received.size(); ++i)
            QCOMPARE(received[i].toStdString(), arguments[std::size_t(i)]);
        // The command-substitution arguments would create this file had any shell run them.
        QVERIFY(!QFile::exists(QString::fromStdString(pwnedPath())));
    }

    void programThatCannotStart()
    {
        // An elevation command that does not exist yields 127 with the system's error text.
        platform::Elevation elevation { { folder.filePath("no-such-elevation").toStdString() }, false };
        const platform::PrivilegedOutcome outcome
                = platform::runWithAdministratorRights(ARGS_PROBE, {}, elevation);
        QCOMPARE(outcome.errorNumber, 127);
        QVERIFY2(QString::fromStdString(outcome.message).contains("No such file or directory"),
                 outcome.message.c_str());
    }

private:
    platform::Elevation fakeElevation(bool alreadyAdministrator) const
    {
        return { { "/bin/sh", FAKE_ELEVATION }, alreadyAdministrator };
    }
    QString recordPath() const { return folder.filePath("arguments"); }
    QString elevationRecordPath() const { return folder.filePath("elevation-asked"); }
    std::string pwnedPath() const { return folder.filePath("pwned").toStdString(); }

    // Removed with the test object, together with the records and any file a case created.
    QTemporaryDir folder;
};

QTEST_GUILESS_MAIN(TestAdministratorRun)
#include "tst_administratorrun.moc"
