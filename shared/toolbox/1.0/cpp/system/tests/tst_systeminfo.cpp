/*
 * Checks SystemInfo in two ways: parseVersion, versionString and isAtLeast on fixed texts, then
 * the running-system calls against a parse of the same platform::productVersion text. Because that
 * last case derives its expectations from the live text, it holds on whatever system runs it.
 */
#include "toolbox/system/systeminfo.h"

#include "platform/osrelease.h"

#include <QtTest>

class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void parsesProductVersion_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QString>("text");
        // The expected texts end in "(Intel)", which versionString gives on every non-ARM build.
        QTest::newRow("three parts") << "10.15.7" << 10 << 15 << 7 << "10.15.7 (Intel)";
        QTest::newRow("two parts") << "10.14" << 10 << 14 << 0 << "10.14 (Intel)";
        QTest::newRow("zero patch") << "11.0.0" << 11 << 0 << 0 << "11.0 (Intel)";
        QTest::newRow("one part") << "12" << 12 << 0 << 0 << "12.0 (Intel)";
        QTest::newRow("fourth part ignored") << "1.2.3.4" << 1 << 2 << 3 << "1.2.3 (Intel)";
        QTest::newRow("empty") << "" << 0 << 0 << 0 << "0.0 (Intel)";
        // Each part keeps only its leading integer, so "19rc1" reads as 19 and "2beta" as 2.
        QTest::newRow("leading digits only") << "3.19rc1.2beta" << 3 << 19 << 2 << "3.19.2 (Intel)";
        QTest::newRow("no digits") << "sid.x" << 0 << 0 << 0 << "0.0 (Intel)";
        // An empty part reads as 0 but still takes its slot, so the 5 lands in patch.
        QTest::newRow("empty middle part") << "10..5" << 10 << 0 << 5 << "10.0.5 (Intel)";
        // Leading blanks and a sign are accepted in each part; a patch of -1 is nonzero, so it
        // still appears in the text.
        QTest::newRow("blanks and sign") << " 7. +2.-1" << 7 << 2 << -1 << "7.2.-1 (Intel)";
        // A number too large for an int is expected to read as INT_MAX.
        QTest::newRow("beyond int") << "99999999999" << INT_MAX << 0 << 0
                                    << QString("%1.0 (Intel)").arg(INT_MAX);
    }
    void parsesProductVersion()
    {
        QFETCH(QString, product);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QString, text);
        const SystemInfo::Version version = SystemInfo::parseVersion(product.toStdString());
        QCOMPARE(version.major, major);
        QCOMPARE(version.minor, minor);
        QCOMPARE(version.patch, patch);
        QCOMPARE(SystemInfo::versionString(version), text);
    }

    void comparesVersions_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("same") << 10 << 14 << 0 << true;
        QTest::newRow("newer patch") << 10 << 14 << 1 << false;
        QTest::newRow("older minor, newer patch") << 10 << 13 << 9 << true;
        QTest::newRow("newer major") << 11 << 0 << 0 << false;
        QTest::newRow("older major, newer minor") << 9 << 99 << 99 << true;
    }
    void comparesVersions()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, atLeast);
        // Every row compares against a running version of 10.14.0; the rows show that a higher
        // part decides before any lower one.
        QCOMPARE(SystemInfo::isAtLeast(SystemInfo::parseVersion("10.14"), major, minor, patch), atLeast);
    }

    void describesTheRunningSystem()
    {
        const SystemInfo::Version expected = SystemInfo::parseVersion(platform::productVersion());
        // Starting at -1 proves osVersion writes every part, since a parsed part can legitimately
        // be 0.
        int major = -1, minor = -1, patch = -1;
        SystemInfo::osVersion(major, minor, patch);
        QCOMPARE(major, expected.major);
        QCOMPARE(minor, expected.minor);
        QCOMPARE(patch, expected.patch);
        // The expected name ties this case to a Linux host.
        QCOMPARE(SystemInfo::osName(), QString("Linux"));
        QCOMPARE(SystemInfo::osVersionString(), SystemInfo::versionString(expected));
        // The running version is at least itself and below the next major, whatever its value.
        QVERIFY(SystemInfo::isVersionAtLeast(major, minor, patch));
        QVERIFY(!SystemInfo::isVersionAtLeast(major + 1, 0, 0));
    }
};

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
