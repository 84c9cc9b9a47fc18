// A whole run with a real launched application: the peer program inside a test bundle plays the
// application's side from the script it finds in its environment.
#include "pipetestsupport.h"

#include "pipe/servewithchild.h"
#include "pipe/wirerules.h"

#include <QtTest>

#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Lets std::vector<std::string> and std::string be used as QTest data columns.
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::string)

namespace {

std::string echoReply(const std::string &message)
{
    return "echo:" + message;
}

// Counts the entries of /proc/self/fd, skipping "." and "..". The -1 drops the descriptor opendir
// holds for the listing itself, so counts taken before and after a run can be compared.
int openDescriptors()
{
    int count = 0;
    if (DIR *folder = opendir("/proc/self/fd")) {
        while (dirent *entry = readdir(folder))
            count += entry->d_name[0] != '.';
        closedir(folder);
    }
    return count - 1; // the listing's own descriptor
}

// Child processes of this one that still exist, zombies included.
int childProcesses()
{
    int count = 0;
    DIR *folder = opendir("/proc");
    while (dirent *entry = readdir(folder)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string state;
        int parent = 0;
        fields >> state >> parent;
        count += parent == getpid();
    }
    closedir(folder);
    return count;
}

// A missing file gives an empty string, which is what a row expects when the application wrote no
// transcript.
std::string readFile(const QString &path)
{
    std::ifstream file(path.toStdString());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

class TestServeWithChild : public QObject
{
    Q_OBJECT
private slots:
    // Builds a bundle layout whose executable is a link to the peer program, so ServeWithChild
    // launches the peer when given the bundle path.
    void initTestCase()
    {
        QVERIFY(bundleFolder.isValid());
        bundle = bundleFolder.filePath("Test.app");
        QVERIFY(QDir().mkpath(bundle + "/Contents/MacOS"));
        QVERIFY(QFile::link(PIPE_PEER, bundle + "/Contents/MacOS/Test"));
    }

    // Each row gives the application's script, the messages the callback must see, the transcript
    // the application must write, and whether it hangs up before quitting.
    void run_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<std::vector<std::string>>("messages");
        QTest::addColumn<std::string>("transcript");
        QTest::addColumn<bool>("hangsUp");
        QTest::newRow("goodbye") << QByteArray("one\ntwo\n#!child:close")
                                 << std::vector<std::string> { "one", "two" }
                                 << std::string("echo:one\necho:two\n\n") << false;
        QTest::newRow("exits without connecting")
                << QByteArray("@exit") << std::vector<std::string> {} << std::string() << false;
        QTest::newRow("dies mid-run") << QByteArray("one\n@die") << std::vector<std::string> { "one" }
                                      << std::string("echo:one\n") << false;
        QTest::newRow("dies with the reply unread")
                << QByteArray("one\n@unread two") << std::vector<std::string> { "one", "two" }
                << std::string("echo:one\n") << false;
        // The reply to "@gone" is sent only once the application has gone.
        QTest::newRow("dies before the reply")
                << QByteArray("one\n@send @gone") << std::vector<std::string> { "one", "@gone" }
                << std::string("echo:one\n") << false;
        QTest::newRow("hangs up, then quits")
                << QByteArray("one\n@close") << std::vector<std::string> { "one" }
                << std::string("echo:one\n") << true;
    }
    void run()
    {
        QFETCH(QByteArray, script);
        QFETCH(std::vector<std::string>, messages);
        QFETCH(std::string, transcript);
        QFETCH(bool, hangsUp);
        const QString transcriptPath = bundleFolder.filePath("transcript");
        // Set in this process's environment before the run, so the launched application inherits
        // both the script and the transcript path.
        qputenv("VELUMO_PIPE_SCRIPT", script);
        qputenv("VELUMO_PIPE_TRANSCRIPT", transcriptPath.toLocal8Bit());
        // Removing the old transcript keeps an earlier row's file from being read as this row's.
        QFile::remove(transcriptPath);
        const std::string name = uniquePipeName();
        RecordingCallback callback([](const std::string &message) {
            // The reply to "@gone" is held until no child is left, checking every 10 ms for at
            // most 500 × 10 ms = 5 s.
            if (message == "@gone") {
                for (int i = 0; i < 500 && childProcesses() > 0; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return echoReply(message);
        });
        // Counted before the run, so any descriptor the run leaves open shows up in the comparison
        // below.
        const int descriptors = openDescriptors();
        std::string outcome;
        {
            CapturedOutput output(bundleFolder.filePath("output").toStdString());
            // BoundedRun limits how long the run may take; its outcome text is compared below.
            BoundedRun run([&] { tzpipe::ServeWithChild(bundle.toStdString(), name, &callback); });
            outcome = run.outcome();
        }
        // The run removes its socket file, whether the application said goodbye or went away.
        const std::string socketPath = tzpipe::wire::socketPath(name);
        struct stat socketFile;
        const bool socketLeft = ::lstat(socketPath.c_str(), &socketFile) == 0;
        ::unlink(socketPath.c_str());

        QCOMPARE(outcome, std::string("client_exited"));
        QVERIFY(!socketLeft);
        QCOMPARE(callback.messages(), messages);
        QCOMPARE(openDescriptors(), descriptors);
        // The run may end before the application has finished; it is reaped once it has.
        QTRY_COMPARE_WITH_TIMEOUT(childProcesses(), 0, 5000);
        QCOMPARE(readFile(transcriptPath), transcript);
        // After hanging up the application is looked at again now and then, not in a tight loop.
        const QString output = QString::fromStdString(readFile(bundleFolder.filePath("output")));
        // Each "RECV CONTINUE" in the captured output is one look at the application; at most 50
        // rules out a tight loop, and at least one is required only of the row that hangs up.
        const int lookups = output.count("RECV CONTINUE");
        QVERIFY2(lookups <= 50, qPrintable(QString::number(lookups)));
        if (hangsUp)
            QVERIFY(lookups >= 1);
    }

    void missingBundle()
    {
        RecordingCallback callback(echoReply);
        BoundedRun run([&] {
            tzpipe::ServeWithChild(bundleFolder.filePath("None.app").toStdString(), uniquePipeName(),
                                   &callback);
        });
        // A bundle that does not exist ends the run with this error text from the attempt to start
        // it.
        QCOMPARE(run.outcome(), std::string("Can't start the process"));
    }

private:
    QTemporaryDir bundleFolder;
    QString bundle;
};

QTEST_GUILESS_MAIN(TestServeWithChild)
#include "tst_servewithchild.moc"
