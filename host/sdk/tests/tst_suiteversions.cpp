/*
 * Checks the suite version table in suiteversions.h. A data-driven test compares
 * suiteVersion(major, suite) with a fixed version for chosen generations and suites. A second test
 * walks every suite across each adjacent pair of host generations and checks that a version never
 * drops as the generation rises.
 */
#include "host/sdk/suiteversions.h"

#include <QtTest>

using namespace hostsdk;

// SuiteId must be a registered metatype before QTest can use it as a column type and QFETCH can
// read it back.
Q_DECLARE_METATYPE(hostsdk::SuiteId)

class TestSuiteVersions : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a host major version, a suite and the version suiteVersion must return for
    // that pair.
    void versionPerGeneration_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<SuiteId>("suite");
        QTest::addColumn<int>("version");
        QTest::newRow("25 art") << 25 << SuiteId::Art << 1021;
        QTest::newRow("25 blocks") << 25 << SuiteId::Blocks << 2;
        QTest::newRow("25 document") << 25 << SuiteId::Document << 1019;
        QTest::newRow("24 art") << 24 << SuiteId::Art << 1020;
        QTest::newRow("24 runtime kept") << 24 << SuiteId::Runtime << 1013;
        QTest::newRow("23 runtime") << 23 << SuiteId::Runtime << 1012;
        QTest::newRow("23 document") << 23 << SuiteId::Document << 1016;
        // Generation 22 expects the same art version, 1020, that the rows above give for
        // generations 23 and 24.
        QTest::newRow("22 art carried from 23") << 22 << SuiteId::Art << 1020;
        QTest::newRow("22 path style") << 22 << SuiteId::PathStyle << 1013;
        QTest::newRow("21 artboard") << 21 << SuiteId::Artboard << 1003;
        QTest::newRow("20 path") << 20 << SuiteId::Path << 1011;
        QTest::newRow("19 undo") << 19 << SuiteId::Undo << 1007;
        QTest::newRow("18 art set") << 18 << SuiteId::ArtSet << 1008;
        QTest::newRow("18 document") << 18 << SuiteId::Document << 1014;
        QTest::newRow("17 envelope") << 17 << SuiteId::Envelope << 1003;
        QTest::newRow("17 art") << 17 << SuiteId::Art << 1017;
        QTest::newRow("16 art") << 16 << SuiteId::Art << 1016;
        QTest::newRow("16 mesh") << 16 << SuiteId::Mesh << 1005;
        QTest::newRow("16 mesh vertex") << 16 << SuiteId::MeshVertex << 1003;
    }
    // Runs once per row of versionPerGeneration_data, reading the three columns by the names given
    // in addColumn.
    void versionPerGeneration()
    {
        QFETCH(int, major);
        QFETCH(SuiteId, suite);
        QFETCH(int, version);
        QCOMPARE(suiteVersion(major, suite), version);
    }
    void versionsNeverGrowOlder()
    {
        // The inner loop stops one below kNewestHostMajor, so major + 1 stays inside the
        // generations the table covers.
        for (int id = 0; id < kSuiteCount; ++id)
            for (int major = kOldestHostMajor; major < kNewestHostMajor; ++major)
                QVERIFY(suiteVersion(major, SuiteId(id)) <= suiteVersion(major + 1, SuiteId(id)));
    }
};

QTEST_GUILESS_MAIN(TestSuiteVersions)
#include "tst_suiteversions.moc"
