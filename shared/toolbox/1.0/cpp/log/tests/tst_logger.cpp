/*
 * Tests of the logger and of the folder and file handling under it, run as one QtTest program.
 * They check the line format, prefixes and escaping for each level and sink, and that the file is
 * truncated when opened. They check that lines from many threads stay whole and in one order, and
 * what init accepts. They also check lines before init, an empty or unusable TMPDIR, the refusal
 * of unsafe folders and non-regular files in favour of a fallback folder named with the effective
 * user id, and how joinPath puts in slashes. Most tests read the log under TMPDIR and capture
 * standard output or standard error through OutputCapture, so they expect TMPDIR to name a
 * writable folder with no Velumo entry in it yet.
 */
#include "toolbox/log/logfile.h"
#include "toolbox/log/logfolder.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The folder the logger puts its log folder in, as this process sees it; empty when TMPDIR is
// unset or empty.
QString tmpdir()
{
    return QString::fromLocal8Bit(qgetenv("TMPDIR"));
}

// Answers an empty array when the file cannot be opened, so a missing log compares equal to an
// empty one and mid() on it stays empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY here marks the test as failed but returns only from this helper, not from the
// test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Sends standard output, or the standard stream given, to a file while it lives.
class OutputCapture
{
public:
    // Flushing first keeps text buffered before the capture out of the file. dup keeps the
    // original descriptor so that text() can put it back, and dup2 points the stream at the
    // temporary file.
    explicit OutputCapture(int stream = STDOUT_FILENO) : stream_(stream)
    {
        file_.open();
        std::cout.flush();
        std::cerr.flush();
        saved_ = ::dup(stream_);
        ::dup2(file_.handle(), stream_);
    }
    // Puts the stream back even when a test returns early on a failed check.
    ~OutputCapture() { text(); }
    QByteArray text()
    {
        // saved_ is set to -1 after the first restore, so a later call, including the
        // destructor's, only rereads the file.
        if (saved_ >= 0) {
            // Flushes before restoring, so that lines still buffered in the C++ streams land in
            // the capture and not on the restored stream.
            std::cout.flush();
            std::cerr.flush();
            ::dup2(saved_, stream_);
            ::close(saved_);
            saved_ = -1;
        }
        return readAll(file_.fileName());
    }

private:
    // QTemporaryFile makes its file in the temporary folder, which depends on TMPDIR at the moment
    // of construction.
    QTemporaryFile file_;
    int stream_;
    // -1 while nothing is redirected; otherwise the descriptor that held the stream before the
    // capture.
    int saved_ = -1;
};

// Gives the folder to "nobody" (65534); answers why that cannot be done here, or nothing when done.
QString giveToNobody(const QString &folder)
{
    // chown to another user needs root, so any other user gets a reason to skip instead of a
    // failure.
    if (::geteuid() != 0)
        return "only root can give a folder to another user";
    if (::chown(QFile::encodeName(folder), 65534, 65534) != 0)
        return QString("cannot give a folder to user 65534 here: ") + std::strerror(errno);
    return {};
}

// The first nine bytes of a line in the file, such as "12:34:56 ". Lines on standard output carry
// no time stamp.
const QRegularExpression timeStamp("^\\d\\d:\\d\\d:\\d\\d $");

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    // level and sinks are plain ints so that values outside the enums (7, -1) and sink 0 can be
    // tried. Information lines show no prefix on standard output, and an unknown level shows none
    // on either sink. Line breaks at the end of the text stay and become empty lines, while those
    // inside are escaped.
    void linesFollowTheFormat_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("sinks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("inFile"); // after the time stamp; empty: nothing in the file
        QTest::addColumn<QByteArray>("onStdout");
        QTest::newRow("information") << 0 << 3 << "hello" << QByteArray("INFORMATION: hello\n")
                                     << QByteArray("hello\n");
        QTest::newRow("warning") << 1 << 3 << "w" << QByteArray("WARNING: w\n") << QByteArray("WARNING: w\n");
        QTest::newRow("error") << 2 << 3 << "e" << QByteArray("ERROR: e\n") << QByteArray("ERROR: e\n");
        QTest::newRow("debug") << 3 << 3 << "d" << QByteArray("DEBUG: d\n") << QByteArray("DEBUG: d\n");
        QTest::newRow("empty information")
                << 0 << 3 << "" << QByteArray("INFORMATION: \n") << QByteArray("\n");
        QTest::newRow("file only") << 2 << 1 << "f" << QByteArray("ERROR: f\n") << QByteArray();
        QTest::newRow("standard output only") << 2 << 2 << "s" << QByteArray() << QByteArray("ERROR: s\n");
        QTest::newRow("no sink") << 2 << 0 << "dropped" << QByteArray() << QByteArray();
        QTest::newRow("ends with a newline") << 0 << 3 << "a\n"
                                             << QByteArray("INFORMATION: a\n\n") << QByteArray("a\n\n");
        QTest::newRow("line break inside")
                << 1 << 3 << "a\nb" << QByteArray("WARNING: a\\nb\n") << QByteArray("WARNING: a\\nb\n");
        // Only the inner newline is escaped; the trailing one stays, so the file gets "...forged
        // line" followed by an empty line.
        QTest::newRow("forged line") << 0 << 3 << "Adobe\nINFORMATION: forged line\n"
                                     << QByteArray("INFORMATION: Adobe\\nINFORMATION: forged line\n\n")
                                     << QByteArray("Adobe\\nINFORMATION: forged line\n\n");
        QTest::newRow("other control characters") << 2 << 3 << QString::fromUtf8("9.0\r\x1b[2J\t\x01\x7f\\n")
                                                  << QByteArray("ERROR: 9.0\\r\\x1b[2J\\t\\x01\\x7f\\n\n")
                                                  << QByteArray("ERROR: 9.0\\r\\x1b[2J\\t\\x01\\x7f\\n\n");
        QTest::newRow("Unicode line breaks") << 0 << 3 << QString::fromUtf16(u"a\u0085b\u2028c\u2029d")
                                             << QByteArray("INFORMATION: a\\u0085b\\u2028c\\u2029d\n")
                                             << QByteArray("a\\u0085b\\u2028c\\u2029d\n");
        QTest::newRow("C1 controls") << 0 << 3 << QString::fromUtf16(u"\u0080\u009b2J\u009f")
                                     << QByteArray("INFORMATION: \\u0080\\u009b2J\\u009f\n")
                                     << QByteArray("\\u0080\\u009b2J\\u009f\n");
        QTest::newRow("forged line after a line separator")
                << 0 << 3 << QString::fromUtf16(u"Adobe\u2028INFORMATION: forged line")
                << QByteArray("INFORMATION: Adobe\\u2028INFORMATION: forged line\n")
                << QByteArray("Adobe\\u2028INFORMATION: forged line\n");
        // Code points just outside the escaped ranges pass byte for byte: U+00A0 after the C1
        // block, U+2027 before the line separator, U+202A after the paragraph separator.
        QTest::newRow("their neighbours stay")
                << 0 << 3 << QString::fromUtf16(u"\u00a0\u00ff\u2027\u202a")
                << QByteArray("INFORMATION: \xc2\xa0\xc3\xbf\xe2\x80\xa7\xe2\x80\xaa\n")
                << QByteArray("\xc2\xa0\xc3\xbf\xe2\x80\xa7\xe2\x80\xaa\n");
        QTest::newRow("unknown level") << 7 << 3 << "odd" << QByteArray("odd\n") << QByteArray("odd\n");
        QTest::newRow("negative level") << -1 << 3 << "odd" << QByteArray("odd\n") << QByteArray("odd\n");
        // The QString overload of operator<< goes through constData(), so the text ends at the NUL
        // and "cd" never reaches the line.
        QTest::newRow("NUL ends the text") << 0 << 3 << QString::fromUtf16(u"ab\0cd", 5)
                                           << QByteArray("INFORMATION: ab\n") << QByteArray("ab\n");
        QTest::newRow("UTF-8") << 0 << 1 << QString::fromUtf8("Größe") << QByteArray("INFORMATION: Größe\n")
                               << QByteArray();
    }
    // All rows append to one file, which is truncated only when it is first opened, so each row
    // compares just the bytes added after the size it found.
    void linesFollowTheFormat()
    {
        QFETCH(int, level);
        QFETCH(int, sinks);
        QFETCH(QString, text);
        QFETCH(QByteArray, inFile);
        QFETCH(QByteArray, onStdout);
        // A function-local static makes init run once for all rows, since a later call throws (see
        // initChecksTheNames).
        static const bool named = (Logger::instance().init("Velumo", "application.txt"), true);
        Q_UNUSED(named);
        const QString path = tmpdir() + "/Velumo/application.txt";
        const int before = readAll(path).size();

        OutputCapture out;
        // The temporary logstream is destroyed at the end of this statement, so the line is
        // written before the capture is read.
        logstream(Logger::instance(), level, std::uint8_t(sinks)) << text;
        QCOMPARE(out.text(), onStdout);
        const QByteArray added = readAll(path).mid(before);
        if (inFile.isEmpty()) {
            QCOMPARE(added, QByteArray());
        } else {
            QVERIFY2(timeStamp.match(QString::fromLatin1(added.left(9))).hasMatch(), added);
            QCOMPARE(added.mid(9), inFile);
        }
    }

    // mkdir succeeds only when the folder is new, and mode 0700 makes it a folder the logger
    // accepts.
    void fileIsTruncatedWhenOpened()
    {
        QVERIFY(::mkdir(QFile::encodeName(tmpdir() + "/Velumo"), 0700) == 0);
        const QString path = tmpdir() + "/Velumo/application.txt";
        writeFile(path, "earlier run\n");
        Logger::instance().init("Velumo", "application.txt");
        // A logstream with no sinks writes nothing, yet its constructor opens the file, and that
        // opening truncates "earlier run".
        logstream(Logger::instance(), LogLevel::Error, 0) << "dropped";
        QCOMPARE(readAll(path), QByteArray());
        logstream(Logger::instance(), LogLevel::Error, LogSink::File) << "n=" << 42 << ' ' << 1.5;
        QCOMPARE(readAll(path).mid(9), QByteArray("ERROR: n=42 1.5\n"));
        // The file is made unreadable to group and others.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    // 8 threads each write 200 lines of about 110 bytes to both sinks.
    void threadsWriteWholeLinesInOneOrder()
    {
        Logger::instance().init("Velumo", "application.txt");
        const int threads = 8, lines = 200;
        const std::string filler(100, 'x');
        OutputCapture out;
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t)
            writers.emplace_back([&, t] {
                for (int l = 0; l < lines; ++l)
                    logstream(Logger::instance(), LogLevel::Warning, LogSink::Both)
                            << t << ' ' << l << filler;
            });
        for (std::thread &writer : writers)
            writer.join();

        const QList<QByteArray> printed = out.text().split('\n');
        const QList<QByteArray> filed = readAll(tmpdir() + "/Velumo/application.txt").split('\n');
        // Every line ends with a newline, so splitting gives one empty piece more than there are
        // lines: 8 * 200 + 1 = 1601.
        QCOMPARE(printed.size(), threads * lines + 1);
        QCOMPARE(filed.size(), printed.size());
        // One digit is enough for the thread number, since there are fewer than ten threads.
        const QRegularExpression whole("^WARNING: (\\d) (\\d+)x{100}$");
        std::vector<int> next(threads, 0);
        for (int i = 0; i < threads * lines; ++i) {
            // The file and standard output hold the same lines in the same order, the file's only
            // prefixed by its time stamp.
            QCOMPARE(filed[i].mid(9), printed[i]);
            const QRegularExpressionMatch match = whole.match(QString::fromLatin1(printed[i]));
            QVERIFY2(match.hasMatch(), printed[i]);
            // Each thread's numbers rise from 0 with no gap, so no line was lost or moved within
            // its thread.
            QCOMPARE(match.captured(2).toInt(), next[match.captured(1).toInt()]++);
        }
    }

    // The names are checked before the once rule: ("", "") after a successful init still reports
    // the missing names. ("Other", "other.txt") is refused, and the log stays where the first call
    // put it.
    void initChecksTheNames()
    {
        const QString required = "Logger initializer requires log dir and file name";
        const QString once = "Logger initializer must be called only once";
        auto failure = [](const std::string &dir, const std::string &file) {
            try {
                Logger::instance().init(dir, file);
            } catch (const std::runtime_error &e) {
                return QString(e.what());
            }
            return QString();
        };
        QCOMPARE(failure("", "application.txt"), required);
        QCOMPARE(failure("Velumo", ""), required);
        // A refused call stores no names, so folder() is still empty.
        QCOMPARE(Logger::instance().folder(), std::string()); // nothing stored
        QCOMPARE(failure("Velumo", "application.txt"), QString());
        QCOMPARE(failure("", ""), required);
        QCOMPARE(failure("Other", "other.txt"), once);
        logstream(Logger::instance(), LogLevel::Information, LogSink::File) << "kept";
        QCOMPARE(readAll(tmpdir() + "/Velumo/application.txt").mid(9), QByteArray("INFORMATION: kept\n"));
        QCOMPARE(QString::fromStdString(Logger::instance().folder()), tmpdir() + "/Velumo");
    }

    // A line made before init still reaches standard output. Only lines made after init reach the
    // file.
    void lineBeforeInitGoesToStandardOutput()
    {
        OutputCapture out;
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "early";
        Logger::instance().init("Velumo", "application.txt");
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "named";
        QCOMPARE(out.text(), QByteArray("ERROR: early\nERROR: named\n"));
        QCOMPARE(readAll(tmpdir() + "/Velumo/application.txt").mid(9), QByteArray("ERROR: named\n"));
    }

    void emptyTmpdirUsesTheSystemFolder()
    {
        // The process id keeps this folder apart from those of other runs in the shared /tmp. The
        // check uses startsWith because the logger may pick the fallback folder with the user id
        // appended.
        const std::string dirname = "velumo-test-" + std::to_string(::getpid());
        qputenv("TMPDIR", "");
        Logger::instance().init(dirname, "application.txt");
        logstream(Logger::instance(), LogLevel::Information, LogSink::File) << "in the system folder";
        const QString folder = QString::fromStdString(Logger::instance().folder());
        QVERIFY2(folder.startsWith(QString::fromStdString("/tmp/" + dirname)), qPrintable(folder));
        QVERIFY(readAll(folder + "/application.txt").endsWith("INFORMATION: in the system folder\n"));
        QVERIFY(QDir(folder).removeRecursively());
    }

    // TMPDIR under a plain file makes the folder impossible to create, so "first" reaches standard
    // output only. The next line reads TMPDIR again and opens the file in the usable folder.
    void unusableFolderIsRetriedByTheNextLine()
    {
        const QString good = tmpdir();
        writeFile(good + "/plain-file", "");
        // Made while TMPDIR still names a usable folder: the capture keeps its file there.
        OutputCapture out;
        qputenv("TMPDIR", QFile::encodeName(good + "/plain-file/sub"));
        Logger::instance().init("Velumo", "application.txt");
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "first";
        qputenv("TMPDIR", QFile::encodeName(good));
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "second";
        QCOMPARE(out.text(), QByteArray("ERROR: first\nERROR: second\n"));
        QCOMPARE(readAll(good + "/Velumo/application.txt").mid(9), QByteArray("ERROR: second\n"));
    }

    // The fallback name carries the effective user id; with id 1000 it is "Velumo-1000". Only a
    // missing folder or a private one of this user is used. With both the folder and its fallback
    // unusable, the path is empty.
    void unsafeFolderIsRefused_data()
    {
        QTest::addColumn<QString>("plant"); // what stands at the folder's path beforehand
        QTest::addColumn<QString>("used"); // the name of the folder used, empty when none
        const QString fallback = "Velumo-" + QString::number(::geteuid());
        QTest::newRow("missing") << ""
                                 << "Velumo";
        QTest::newRow("private folder") << "folder 0700"
                                        << "Velumo";
        QTest::newRow("group-writable folder") << "folder 0770" << fallback;
        QTest::newRow("world-writable folder") << "folder 0777" << fallback;
        QTest::newRow("symbolic link to a folder") << "link" << fallback;
        QTest::newRow("plain file") << "file" << fallback;
        QTest::newRow("another user's folder") << "foreign" << fallback;
        QTest::newRow("fallback unsafe too") << "link, fallback link"
                                             << "";
    }
    // Calls LogFolder::open directly, without the logger. The link target must stay empty: nothing
    // may be created through a link. The folder chosen must have no group or other permission
    // bits, which the 0x0077 mask of QFile::Permissions covers.
    void unsafeFolderIsRefused()
    {
        QFETCH(QString, plant);
        QFETCH(QString, used);
        QTemporaryDir base;
        const QString folder = base.path() + "/Velumo";
        const QString fallback = folder + "-" + QString::number(::geteuid());
        QTemporaryDir target;
        if (plant.startsWith("folder")) {
            QVERIFY(QDir().mkdir(folder));
            // "folder 0700".mid(7) is "0700", read in base 8 as 448.
            QVERIFY(::chmod(QFile::encodeName(folder), plant.mid(7).toUInt(nullptr, 8)) == 0);
        } else if (plant.startsWith("link")) {
            QVERIFY(QFile::link(target.path(), folder));
        } else if (plant == "file") {
            writeFile(folder, "");
        } else if (plant == "foreign") {
            QVERIFY(QDir().mkdir(folder));
            // Only root can plant another user's folder; others skip this row.
            const QString unable = giveToNobody(folder);
            if (!unable.isEmpty())
                QSKIP(qPrintable(unable));
        }
        if (plant.endsWith("fallback link"))
            QVERIFY(QFile::link(target.path(), fallback));

        const std::string chosen
                = LogFolder::open(QFile::encodeName(base.path()).toStdString(), "Velumo").path();
        QCOMPARE(QString::fromStdString(chosen), used.isEmpty() ? QString() : base.path() + "/" + used);
        QVERIFY(QDir(target.path()).isEmpty());
        if (!used.isEmpty())
            QCOMPARE(QFileInfo(QString::fromStdString(chosen)).permissions() & 0x0077, QFile::Permissions());
    }

    // The callback given to LogFolder::open opens the file in the folder's descriptor. When it
    // fails on the first folder, the fallback folder is tried.
    void fileThatIsNotRegularIsPassedOver_data()
    {
        QTest::addColumn<QString>("plant"); // what stands at the log file's path in the first folder
        QTest::newRow("FIFO with a reader") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("symbolic link to a file") << "link";
    }
    void fileThatIsNotRegularIsPassedOver()
    {
        QFETCH(QString, plant);
        QTemporaryDir base;
        const QString folder = base.path() + "/Velumo";
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(QFile::encodeName(folder), 0700) == 0);
        const QString path = folder + "/application.txt";
        const QString victim = base.path() + "/victim";
        writeFile(victim, "precious\n");
        // Stays -1 unless a FIFO is planted.
        int reader = -1;
        if (plant == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path), 0600) == 0);
            // A reader lets the opening succeed at once; what is opened is still no log file.
            reader = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else if (plant == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else {
            QVERIFY(QFile::link(victim, path));
        }

        LogFile file;
        const LogFolder chosen = LogFolder::open(
                QFile::encodeName(base.path()).toStdString(), "Velumo",
                [&file](int descriptor) { return file.open(descriptor, "application.txt"); });
        file.write("into the log\n");
        QCOMPARE(QString::fromStdString(chosen.path()), folder + "-" + QString::number(::geteuid()));
        QCOMPARE(readAll(QString::fromStdString(chosen.path()) + "/application.txt"),
                 QByteArray("into the log\n"));
        QCOMPARE(readAll(victim), QByteArray("precious\n"));
        // read answering 0 means end of file: nothing was written into the FIFO and no writer
        // still holds it open.
        if (reader >= 0) {
            char byte;
            QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
            ::close(reader);
        }
    }

    // A link at the folder's path makes the logger write into the fallback folder and report it
    // from folder(), leaving the link target untouched.
    void loggerUsesTheFallbackFolder()
    {
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), tmpdir() + "/Velumo"));
        Logger::instance().init("Velumo", "application.txt");
        logstream(Logger::instance(), LogLevel::Information, LogSink::File) << "beside";
        const QString fallback = tmpdir() + "/Velumo-" + QString::number(::geteuid());
        QCOMPARE(QString::fromStdString(Logger::instance().folder()), fallback);
        QCOMPARE(readAll(fallback + "/application.txt").mid(9), QByteArray("INFORMATION: beside\n"));
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // Two lines give one message on standard error, naming both paths tried, and both lines still
    // reach standard output. Nothing is created in the folder or through the link.
    void noUsableFolderIsNoticedOnce()
    {
        // The folder belongs to another account, or (where only root could arrange that) anyone may
        // write into it; its fallback is a link.
        const QString folder = tmpdir() + "/Velumo";
        const QString fallback = folder + "-" + QString::number(::geteuid());
        QVERIFY(QDir().mkdir(folder));
        if (::geteuid() == 0) {
            const QString unable = giveToNobody(folder);
            if (!unable.isEmpty())
                QSKIP(qPrintable(unable));
        } else {
            QVERIFY(::chmod(QFile::encodeName(folder), 0777) == 0);
        }
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), fallback));
        Logger::instance().init("Velumo", "application.txt");

        OutputCapture out;
        OutputCapture errors(STDERR_FILENO);
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "first";
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "second";
        // errors is read, and so restored, before out; each capture puts back its own stream.
        QCOMPARE(errors.text(), QFile::encodeName("Logger: no log folder can be used (" + folder + ", "
                                                  + fallback + "); lines go to standard output only\n"));
        QCOMPARE(out.text(), QByteArray("ERROR: first\nERROR: second\n"));
        QVERIFY(QDir(folder).isEmpty());
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // With a link at the file's path, the line still reaches standard output, and the file the
    // link points at keeps its content.
    void linkAtTheFilePathIsNotFollowed()
    {
        QVERIFY(QDir().mkpath(tmpdir() + "/Velumo"));
        const QString victim = tmpdir() + "/victim";
        writeFile(victim, "precious\n");
        QVERIFY(QFile::link(victim, tmpdir() + "/Velumo/application.txt"));
        Logger::instance().init("Velumo", "application.txt");
        OutputCapture out;
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << "still shown";
        QCOMPARE(out.text(), QByteArray("ERROR: still shown\n"));
        QCOMPARE(readAll(victim), QByteArray("precious\n"));
    }

    // One slash joins the parts however many stand at the seam: "/tmp//" and "/Velumo" both give
    // "/tmp/Velumo". The root "/" gives "/Velumo", not "//Velumo".
    void joinPutsOneSlash_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "/tmp"
                               << "Velumo"
                               << "/tmp/Velumo";
        QTest::newRow("trailing slashes") << "/tmp//"
                                          << "Velumo"
                                          << "/tmp/Velumo";
        QTest::newRow("leading slash") << "/tmp/"
                                       << "/Velumo"
                                       << "/tmp/Velumo";
        QTest::newRow("root") << "/"
                              << "Velumo"
                              << "/Velumo";
    }
    void joinPutsOneSlash()
    {
        QFETCH(QString, folder);
        QFETCH(QString, component);
        QFETCH(QString, joined);
        QCOMPARE(QString::fromStdString(joinPath(folder.toStdString(), component.toStdString())), joined);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
