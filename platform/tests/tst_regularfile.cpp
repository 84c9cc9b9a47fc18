/*
 * Tests RegularFile, which opens a path and classifies it as Open, Missing or Refused, with a
 * refusal reason, and which appends to a string up to a total size when read. states rebuilds the
 * same fixture for every row: a file, a named pipe, a link to the file and a link into /proc. Only
 * an Open file yields bytes.
 */
#include "platform/regularfile.h"

#include <QtTest>

#include <sys/stat.h>

// Files someone else may have put in place: what is read, and what is refused before any read.
class TestRegularFile : public QObject
{
    Q_OBJECT
private slots:
    void states_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("refusal");
        // The enum is carried as int because QTest columns need a registered type.
        const int open = int(platform::RegularFile::State::Open);
        const int missing = int(platform::RegularFile::State::Missing);
        const int refused = int(platform::RegularFile::State::Refused);
        QTest::newRow("regular file") << "%T/file" << open << "";
        QTest::newRow("nothing there") << "%T/none" << missing << "";
        // A path running through a regular file is Missing, not Refused.
        QTest::newRow("a file on the way") << "%T/file/none" << missing << "";
        QTest::newRow("folder") << "%T" << refused << "is not a regular file";
        QTest::newRow("named pipe") << "%T/pipe" << refused << "is not a regular file";
        // A link is refused without being followed, even when it points to a regular file.
        QTest::newRow("link to a regular file") << "%T/link" << refused << "is a symbolic link";
        QTest::newRow("link to a kernel file") << "%T/kernel" << refused << "is a symbolic link";
        // Files on /proc and /sys are refused by their file system, whatever their type. These
        // rows are skipped on systems that lack the file.
        QTest::newRow("process file system")
                << "/proc/version" << refused << "lies on a kernel pseudo file system";
        QTest::newRow("system file system")
                << "/sys/kernel/uevent_seqnum" << refused << "lies on a kernel pseudo file system";
    }
    void states()
    {
        QFETCH(QString, path);
        QFETCH(int, state);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        const QString t = folder.path();
        QFile file(t + "/file");
        // Eight bytes, which is what an Open row must read back.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("contents") == 8);
        file.close();
        QCOMPARE(::mkfifo(QFile::encodeName(t + "/pipe").constData(), 0600), 0);
        QVERIFY(QFile::link(t + "/file", t + "/link"));
        QVERIFY(QFile::link("/proc/version", t + "/kernel"));
        // Only the absolute kernel paths can be absent; paths under %T always resolve inside the
        // fixture.
        if (!path.startsWith("%T") && !QFileInfo::exists(path))
            QSKIP("this system has no such file");
        path.replace("%T", t);

        platform::RegularFile opened(QFile::encodeName(path).toStdString());
        QCOMPARE(int(opened.state()), state);
        QCOMPARE(QString::fromStdString(opened.refusal()), refusal);
        std::string bytes;
        const bool isOpen = state == int(platform::RegularFile::State::Open);
        // read returns false and leaves bytes empty in every state but Open. For Open, 100 is more
        // than the 8 bytes in the file.
        QCOMPARE(opened.read(100, bytes), isOpen);
        QCOMPARE(QString::fromStdString(bytes), isOpen ? "contents" : "");
    }

    // Reading stops at the limit, so an endless or growing file costs no more than the limit.
    void readsUpToTheLimit()
    {
        QTemporaryDir folder;
        QFile file(folder.path() + "/file");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(40000, 'x')) == 40000);
        file.close();
        platform::RegularFile opened(QFile::encodeName(file.fileName()).toStdString());
        std::string bytes = "head";
        // The limit counts the whole string, "head" included: 4 + 20000 read = 20004, which leaves
        // 20000 bytes of the file unread.
        QVERIFY(opened.read(20004, bytes));
        QCOMPARE(bytes.size(), std::size_t(20004));
        // Reading goes on from where it stopped and ends at the end of the file: 20004 + 20000 =
        // 40004, well below 100000.
        QVERIFY(opened.read(100000, bytes));
        QCOMPARE(bytes.size(), std::size_t(40004));
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
