/*
 * Tests productVersion, which reads VERSION_ID from an os-release style file at a given path, and
 * the argument-free productVersion and systemName for the running system. The file rows cover
 * quoting, comments, keys that only look similar, repeated keys and missing content. A missing
 * file gives an empty version.
 */
#include "platform/osrelease.h"

#include <QtTest>

class TestOsRelease : public QObject
{
    Q_OBJECT
private slots:
    void readsVersionId_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("version");
        QTest::newRow("double quotes") << QByteArray("NAME=\"Debian\"\nVERSION_ID=\"12\"\n") << "12";
        QTest::newRow("single quotes") << QByteArray("VERSION_ID='22.04'\n") << "22.04";
        QTest::newRow("no quotes, no final newline") << QByteArray("ID=x\nVERSION_ID=3.19.1") << "3.19.1";
        // Quotes are removed only as a matching pair; a lone opening quote stays in the value.
        QTest::newRow("unmatched quote kept") << QByteArray("VERSION_ID=\"7\n") << "\"7";
        // Commented lines are skipped, and the key must match exactly before '=', so
        // VERSION_ID_LIKE does not count.
        QTest::newRow("comment and look-alike keys")
                << QByteArray("#VERSION_ID=1\nVERSION_ID_LIKE=2\n") << "";
        QTest::newRow("last assignment wins") << QByteArray("VERSION_ID=1\nVERSION_ID=2\n") << "2";
        QTest::newRow("key missing") << QByteArray("NAME=Rolling\n") << "";
        // An empty file gives an empty string, just as a missing key or a missing file does.
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void readsVersionId()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, version);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(contents);
        file.close();
        QCOMPARE(QString::fromStdString(platform::productVersion(file.fileName().toStdString())), version);
    }

    void missingFileGivesNoVersion()
    {
        QCOMPARE(platform::productVersion("/nonexistent/os-release"), std::string());
    }

    void runningSystem()
    {
        // Expects a Linux host.
        QCOMPARE(platform::systemName(), std::string("Linux"));
        // Mirrors the lookup order the default is expected to use: /etc/os-release when it exists,
        // otherwise /usr/lib/os-release.
        const std::string expected = QFile::exists("/etc/os-release")
                                             ? platform::productVersion("/etc/os-release")
                                             : platform::productVersion("/usr/lib/os-release");
        QCOMPARE(platform::productVersion(), expected);
    }
};

QTEST_GUILESS_MAIN(TestOsRelease)
#include "tst_osrelease.moc"
