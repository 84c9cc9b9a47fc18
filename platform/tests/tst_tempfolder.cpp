/*
 * Tests that temporaryFolder follows TMPDIR, and falls back to /tmp when the variable is unset or
 * set to an empty value.
 */
#include "platform/tempfolder.h"

#include <QtTest>

class TestTempFolder : public QObject
{
    Q_OBJECT
private slots:
    void followsTmpdir_data()
    {
        QTest::addColumn<QByteArray>("tmpdir");
        // set separates an empty TMPDIR from an unset one, which qputenv alone cannot express.
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/var/tmp/x") << true << "/var/tmp/x";
        QTest::newRow("empty") << QByteArray("") << true << "/tmp";
        QTest::newRow("unset") << QByteArray() << false << "/tmp";
    }
    void followsTmpdir()
    {
        QFETCH(QByteArray, tmpdir);
        QFETCH(bool, set);
        QFETCH(QString, expected);
        // The earlier value is put back after the comparison, so later code in the process sees
        // TMPDIR again.
        const QByteArray saved = qgetenv("TMPDIR");
        if (set)
            qputenv("TMPDIR", tmpdir);
        else
            qunsetenv("TMPDIR");
        QCOMPARE(QString::fromStdString(platform::temporaryFolder()), expected);
        qputenv("TMPDIR", saved);
    }
};

QTEST_GUILESS_MAIN(TestTempFolder)
#include "tst_tempfolder.moc"
