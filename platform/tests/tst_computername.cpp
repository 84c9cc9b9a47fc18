/*
 * Tests that computerName reads the PRETTY_HOSTNAME key from a machine-info style file, with
 * shell-like quoting, and gives the machine host name when the key is commented out, empty or
 * absent, or when the file is missing.
 */
#include "platform/computername.h"

#include <QtTest>

class TestComputerName : public QObject
{
    Q_OBJECT
private slots:
    void readsMachineInfo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        const QString host = QSysInfo::machineHostName();
        QTest::newRow("bare") << QByteArray("PRETTY_HOSTNAME=Studio\n") << "Studio";
        // Inside double quotes, backslash escapes are undone and UTF-8 text is kept. The lines
        // around the key are ignored.
        QTest::newRow("double quotes")
                << QByteArray("CHASSIS=laptop\nPRETTY_HOSTNAME=\"Ana's \\\"Mac\\\" Bücher\"\nDEPLOYMENT=x\n")
                << QStringLiteral("Ana's \"Mac\" Bücher");
        // Inside single quotes, the backslash stays as it is.
        QTest::newRow("single quotes") << QByteArray("PRETTY_HOSTNAME='Back\\slash'") << "Back\\slash";
        // Leading and trailing blanks are trimmed, and a later assignment replaces an earlier one.
        QTest::newRow("indented, last wins")
                << QByteArray("PRETTY_HOSTNAME=Old\n  PRETTY_HOSTNAME=New  \n") << "New";
        QTest::newRow("commented out") << QByteArray("# PRETTY_HOSTNAME=Hidden\n") << host;
        QTest::newRow("empty value") << QByteArray("PRETTY_HOSTNAME=\"\"\n") << host;
        QTest::newRow("no such key") << QByteArray("ICON_NAME=computer\n") << host;
    }
    void readsMachineInfo()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(content);
        // close flushes the content to disk before computerName opens the file by name.
        file.close();
        QCOMPARE(QString::fromStdString(platform::computerName(file.fileName().toStdString())), expected);
    }

    void missingFileGivesHostName()
    {
        // Without this, an empty host name would make the fallback comparison pass on an empty
        // result.
        QVERIFY(!QSysInfo::machineHostName().isEmpty());
        QCOMPARE(QString::fromStdString(platform::computerName("/nonexistent/machine-info")),
                 QSysInfo::machineHostName());
    }
};

QTEST_GUILESS_MAIN(TestComputerName)
#include "tst_computername.moc"
