/*
 * Builds throwaway application bundles in a temporary folder whose executable is a symbolic link
 * to the launch probe, launches them with launchApplication and reads back what the probe wrote to
 * its output file. Cases cover which executable is chosen, what the child inherits, a missing
 * bundle, and ProcessRegistry's lookups for launched and other process ids. Each launched pid is
 * awaited through the registry, so the probe's file is complete before it is read.
 */
#include "platform/applaunch.h"
#include "platform/processregistry.h"

#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

using namespace std::chrono_literals;

class TestAppLaunch : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        // Points the probe's output into this test's folder and clears the stay time, so probes
        // exit at once unless a case asks otherwise.
        qputenv("VELUMO_PROBE_OUTPUT", outputPath().toLocal8Bit());
        qunsetenv("VELUMO_PROBE_STAY_MS");
        QFile::remove(outputPath());
    }

    void executable_data()
    {
        QTest::addColumn<QString>("bundleName");
        QTest::addColumn<QString>("infoPlist");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("pathSuffix");
        QTest::newRow("bundle name") << "Probe.app" << QString() << "Probe"
                                     << "";
        QTest::newRow("trailing slash") << "Probe.app" << QString() << "Probe"
                                        << "/";
        QTest::newRow("named in Info.plist")
                << "Probe.app"
                << "<dict><key>CFBundleExecutable</key>\n  <string>Runner</string></dict>"
                << "Runner"
                << "";
        QTest::newRow("plist without the key") << "Probe.app"
                                               << "<dict><key>CFBundleName</key><string>X</string></dict>"
                                               << "Probe"
                                               << "";
        // An executable name that leads out of the bundle is passed over for the bundle's own
        // name.
        QTest::newRow("plist leaving the bundle")
                << "Probe.app"
                << "<key>CFBundleExecutable</key><string>../../Probe</string>"
                << "Probe"
                << "";
    }
    void executable()
    {
        QFETCH(QString, bundleName);
        QFETCH(QString, infoPlist);
        QFETCH(QString, executable);
        QFETCH(QString, pathSuffix);
        const QString bundle = makeBundle(bundleName, executable);
        if (!infoPlist.isEmpty())
            writeFile(bundle + "/Contents/Info.plist", infoPlist.toUtf8());
        // The "/" suffix checks that a trailing slash on the bundle path still finds the
        // executable.
        const int pid = platform::launchApplication((bundle + pathSuffix).toStdString(), { "--pipe=x" });
        QVERIFY(pid > 0);
        QVERIFY(platform::ProcessRegistry::instance().waitForExit(pid, 5000ms));
        QVERIFY(probeOutput().contains("arg --pipe=x\n"));
    }

    // Arguments reach the program as they are, with no shell between; nothing but standard input
    // (from /dev/null), output and error is handed on, and no blocked or ignored signal either.
    void argumentsDescriptorsAndSignals()
    {
        // Without close-on-exec only the launcher's own handling keeps this descriptor from
        // reaching the child.
        const int leaked = ::open("/dev/null", O_RDONLY); // deliberately without close-on-exec
        sigset_t blocked, saved;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        // SIGUSR1 blocked and SIGPIPE ignored here, both restored right after the launch, so the
        // probe's masks show whether launchApplication resets them.
        pthread_sigmask(SIG_BLOCK, &blocked, &saved);
        const auto savedPipe = std::signal(SIGPIPE, SIG_IGN);
        const QString bundle = makeBundle("Probe.app", "Probe");
        const int pid = platform::launchApplication(bundle.toStdString(), { "a b", "$(touch x); `id`", "" });
        std::signal(SIGPIPE, savedPipe);
        pthread_sigmask(SIG_SETMASK, &saved, nullptr);
        ::close(leaked);
        QVERIFY(pid > 0);
        QVERIFY(platform::ProcessRegistry::instance().waitForExit(pid, 5000ms));
        const QByteArray output = probeOutput();
        QVERIFY2(output.contains("arg a b\narg $(touch x); `id`\narg \n"), output);
        QVERIFY2(output.contains("fd 0 /dev/null\n"), output);
        QVERIFY2(output.contains("SigBlk:\t0000000000000000\n"), output);
        const qsizetype ignored = output.indexOf("SigIgn:\t");
        QVERIFY2(ignored >= 0, output);
        // Skips the 8 characters of "SigIgn:\t" and reads 16 hex digits; bit n-1 stands for signal
        // n.
        const qulonglong ignoredMask = output.mid(ignored + 8, 16).toULongLong(nullptr, 16);
        QVERIFY2((ignoredMask & (1ull << (SIGPIPE - 1))) == 0, output);
        // Every descriptor the probe lists must be 0, 1 or 2.
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("fd "))
                QVERIFY2(line.split(' ').value(1).toInt() <= 2, line);
    }

    void missingExecutable()
    {
        QCOMPARE(platform::launchApplication(folder.filePath("None.app").toStdString(), {}), -1);
    }

    void runningLookup()
    {
        // The probe stays one second, long enough for isRunning to see it before it exits.
        qputenv("VELUMO_PROBE_STAY_MS", "1000");
        const int pid = platform::launchApplication(makeBundle("Probe.app", "Probe").toStdString(), {});
        QVERIFY(pid > 0);
        auto &registry = platform::ProcessRegistry::instance();
        QVERIFY(registry.isRunning(pid));
        QVERIFY(registry.waitForExit(pid, 5000ms));
        QVERIFY(!registry.isRunning(pid));
        // Reaped, so no zombie remains under that id.
        QVERIFY(!QFile::exists(QString("/proc/%1/status").arg(pid))
                || !readFile(QString("/proc/%1/status").arg(pid)).contains("(zombie)"));
    }

    void lookupOfOtherProcesses_data()
    {
        QTest::addColumn<int>("pid");
        QTest::addColumn<bool>("running");
        // Ids not watched here are probed with a signal; 0 and -1 must be rejected before that,
        // since kill would address a process group or every process.
        QTest::newRow("this process") << int(getpid()) << true;
        QTest::newRow("init") << 1 << true;
        QTest::newRow("no such process") << std::numeric_limits<int>::max() << false;
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void lookupOfOtherProcesses()
    {
        QFETCH(int, pid);
        QFETCH(bool, running);
        QCOMPARE(platform::ProcessRegistry::instance().isRunning(pid), running);
    }

private:
    QString outputPath() const { return folder.filePath("probe-output"); }
    QByteArray probeOutput() const { return readFile(outputPath()); }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // The open is not checked: a missing file reads as empty, which the callers' checks then
        // catch.
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString makeBundle(const QString &bundleName, const QString &executable)
    {
        // A numbered subfolder per bundle, so bundles made within or across cases never collide in
        // the shared folder.
        const QString bundle = folder.filePath(QString::number(++bundles) + "/" + bundleName);
        QDir().mkpath(bundle + "/Contents/MacOS");
        // Every bundle runs the same probe under whatever executable name the case gives.
        QFile::link(LAUNCH_PROBE, bundle + "/Contents/MacOS/" + executable);
        return bundle;
    }

    QTemporaryDir folder;
    int bundles = 0;
};

QTEST_GUILESS_MAIN(TestAppLaunch)
#include "tst_applaunch.moc"
