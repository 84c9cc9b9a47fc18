// The Velumo program itself, run from the build's bundle tree: a label run that cannot reach its
// plug-in, the privileged installer child, starts past hostile files and a standard output nobody
// reads, and a label run from the simulated host with the build's plug-in. Each case runs in its own
// process with its own display.

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "tests/support/plantedentry.h"
#include "toolbox/system/systeminfo.h"
#include "xdriver.h"

#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

const QString velumo = VELUMO_PROGRAM;
const QString extensions
        = QFileInfo(QFileInfo(velumo).path() + "/../Resources/Extensions").canonicalFilePath();

QString tmpdir()
{
    return QString::fromLocal8Bit(qgetenv("TMPDIR"));
}

QString configHome()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The settings store's file, read back as the data stream of a map.
QVariantMap storedSettings()
{
    QFile store(configHome() + "/Quillmoor/Velumo.vsettings");
    store.open(QIODevice::ReadOnly);
    QDataStream stream(&store);
    stream.setVersion(QDataStream::Qt_5_15);
    QVariantMap settings;
    stream >> settings;
    return settings;
}

// The log's lines without their time stamps.
QStringList logLines(const QString &fileName)
{
    QStringList lines = readFile(tmpdir() + "/Velumo/" + fileName).split('\n');
    for (QString &line : lines)
        line.remove(0, 9);
    return lines;
}

struct Outcome
{
    int exitCode = -1000;
    QString output;
    bool windowSeen = false;
};

// Runs the program to its end in `process`, watching for any window of its on the display. Leak
// reports are off, so the exit code is the program's own. The names in `removed` are taken out of
// its environment.
Outcome runVelumo(QProcess &process, const QStringList &arguments, const QProcessEnvironment &extra = {},
                  const QStringList &removed = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    for (const QString &name : extra.keys())
        environment.insert(name, extra.value(name));
    for (const QString &name : removed)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(velumo, arguments);
    Outcome outcome;
    if (!process.waitForStarted())
        return outcome;
    while (!process.waitForFinished(100)) {
        QProcess search;
        search.start("xdotool", { "search", "--pid", QString::number(process.processId()) });
        search.waitForFinished();
        outcome.windowSeen = outcome.windowSeen || !search.readAllStandardOutput().trimmed().isEmpty();
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1000;
    outcome.output = QString::fromUtf8(process.readAll());
    return outcome;
}

Outcome runVelumo(const QStringList &arguments, const QProcessEnvironment &extra = {},
                  const QStringList &removed = {})
{
    QProcess process;
    return runVelumo(process, arguments, extra, removed);
}

// A process whose standard output is a pipe that nobody reads any more, started with the default
// action for SIGPIPE: an elevation or a host that has closed its end.
class ReaderlessOutputProcess : public QProcess
{
public:
    ReaderlessOutputProcess()
    {
        int ends[2] = { -1, -1 };
        ::pipe2(ends, O_CLOEXEC);
        ::close(ends[0]);
        writeEnd_ = ends[1];
    }
    ~ReaderlessOutputProcess() override
    {
        waitForFinished();
        ::close(writeEnd_);
    }

protected:
    void setupChildProcess() override
    {
        ::dup2(writeEnd_, STDOUT_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
    }

private:
    int writeEnd_ = -1;
};

bool writePlan(const QString &path, const QVariantList &plan)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && writeInstallationPlan(file, plan);
}

bool makeHostBundle(const QString &bundlePath, const QString &version)
{
    QDir().mkpath(bundlePath + "/Contents");
    QDir().mkpath(QFileInfo(bundlePath).path() + "/Plug-ins.localized");
    QFile plist(bundlePath + "/Contents/Info.plist");
    return plist.open(QIODevice::WriteOnly)
           && plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "\t<key>CFBundleIdentifier</key>\n\t<string>com.adobe.illustrator</string>\n"
                          "\t<key>CFBundleVersion</key>\n\t<string>"
                          + version.toUtf8() + "</string>\n</dict>\n</plist>\n")
                      > 0;
}

// Starts the program without arguments, closes its installer window as the user would once it is on
// screen and waits for the end. The exit code; -1000 when no window came or the program crashed.
int openAndCloseTheInstallerWindow()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(velumo, QStringList());
    XDriver x;
    const QString window = x.waitForWindow("Velumo Plugin Installer");
    if (window.isEmpty() || !x.requestClose(window))
        return -1000;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1000;
    return process.exitCode();
}

hostsim::SimDocument labelDocument()
{
    return hostsim::documentFromJson(R"({ "format": "velumo-host-document", "version": 1, "rulerUnits": 2,
        "artboards": [[0, 0, 400, 300]], "activeArtboard": 0,
        "layers": [ { "name": "Artwork", "group": { "type": "group", "children": [
            { "type": "path", "selected": true, "closed": true, "segments": [
                { "point": [0, 0] }, { "point": [100, 0] }, { "point": [100, 50] }, { "point": [0, 50] } ] } ] } } ] })");
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // The rows of a case share its folders: each starts without a log or a settings folder.
    void cleanup()
    {
        for (const QString &folder :
             { tmpdir() + "/Velumo", tmpdir() + "/Velumo-" + QString::number(::geteuid()),
               configHome() + "/Quillmoor" })
            QDir(folder).removeRecursively();
    }

    void labelRunWithoutPlugin_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("no plug-in listening") << "--pipe=abc";
        QTest::newRow("no pipe name") << "--pipe";
    }
    void labelRunWithoutPlugin()
    {
        QFETCH(QString, argument);
        const Outcome outcome = runVelumo({ argument });

        QVERIFY2(outcome.exitCode == 255,
                 qPrintable(QString::number(outcome.exitCode) + "\n" + outcome.output));
        QVERIFY(!outcome.windowSeen);
        const QString banner
                = "Velumo 1.5.1, running on " + SystemInfo::osName() + " " + SystemInfo::osVersionString();
        QVERIFY2(outcome.output.contains(banner + "\n"), qPrintable(outcome.output));
        const QStringList lines = logLines("application.txt");
        QCOMPARE(lines.mid(0, 2), QStringList({ "INFORMATION: ", "INFORMATION: " + banner }));
        QVERIFY(lines[2].startsWith("ERROR: Error dispatcher got fatal event at location '"));
        QVERIFY(lines[2].endsWith("' message = connect_server:Can't connect to socket"));
        QCOMPARE(lines.mid(3), QStringList({ "ERROR: connect_server:Can't connect to socket", "", "" }));
    }

    // Started without arguments: the installer window, until the user closes it.
    void installerWindow()
    {
        QCOMPARE(openAndCloseTheInstallerWindow(), 0);
        QVERIFY(logLines("application.txt").contains("INFORMATION: App is closing"));
        QVERIFY(!QFile::exists(tmpdir() + "/Velumo/installation-plugin.txt"));

        // The settings store: a data stream of the whole map, kept beside the file dialogs' own file.
        const QVariantMap settings = storedSettings();
        QCOMPARE(settings.value("NSDisabledDictationMenuItem"), QVariant(1));
        QCOMPARE(settings.value("NSDisabledCharacterPaletteMenuItem"), QVariant(1));
        QCOMPARE(settings.value("InstallerWindowPos"), QVariant(QPoint(50, 50)));
    }

    // The child installs into fake host installations, exits with its result and shows nothing. It
    // runs without a display, as the elevation gives it none.
    void installerChild()
    {
        const QString applications = tmpdir() + "/Applications with spaces";
        const QString newest = applications + "/Adobe Illustrator 2021/Adobe Illustrator.app";
        const QString older = applications + "/Adobe Illustrator 2020/Adobe Illustrator \"$(true)\".app";
        QVERIFY(makeHostBundle(newest, "25.2.1"));
        QVERIFY(makeHostBundle(older, "24.0"));
        QProcessEnvironment environment;
        environment.insert("VELUMO_APPLICATION_FOLDERS", applications);
        const QStringList noDisplay { "DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM" };
        qputenv("VELUMO_APPLICATION_FOLDERS", applications.toLocal8Bit());
        auto installations = findIllustratorInstallations();
        QCOMPARE(installations.size(), 2);
        for (IllustratorInstallation &installation : installations)
            installation.installed = true;
        const QString planPath = tmpdir() + "/a plan $(x).plan";
        QVERIFY(writePlan(planPath, makeInstallationPlan(installations, extensions)));

        Outcome outcome = runVelumo({ "--install-plugins=" + planPath }, environment, noDisplay);
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(!outcome.windowSeen);
        const QString newestLink = QFileInfo(newest).path() + "/Plug-ins.localized/velumo.aip";
        const QString olderLink = QFileInfo(older).path() + "/Plug-ins.localized/velumo.aip";
        QCOMPARE(QFileInfo(newestLink).symLinkTarget(), extensions + "/velumo-2021.aip");
        QCOMPARE(QFileInfo(olderLink).symLinkTarget(), extensions + "/velumo-2020.aip");
        QVERIFY(QFileInfo(newestLink).exists());
        QVERIFY(readFile(tmpdir() + "/Velumo/installation-plugin.txt").contains(newestLink));
        QVERIFY(!QFile::exists(tmpdir() + "/Velumo/application.txt"));

        outcome = runVelumo({ "--uninstall-plugins", "--install-plugins=" + planPath }, environment,
                            noDisplay);
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(!QFileInfo(newestLink).isSymLink());
        QVERIFY(!QFileInfo(olderLink).isSymLink());

        outcome = runVelumo({ "--install-plugins=" }, environment, noDisplay);
        QCOMPARE(outcome.exitCode, 253);
        QVERIFY(!outcome.windowSeen);
        QVERIFY(logLines("installation-plugin.txt")
                        .contains("ERROR: Invalid command line parameter, installer got no files."));
        QVERIFY(!QFileInfo(newestLink).isSymLink());
    }

    // A FIFO where the log file or the settings file belongs, or anything but a regular file at the
    // settings file's lock, holds nothing up: the window opens, the log goes to the fallback folder
    // for its own file, and what is there is neither read nor replaced.
    void startsPastWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("log");
        const QString fallback = tmpdir() + "/Velumo-" + QString::number(::geteuid()) + "/application.txt";
        const QString log = tmpdir() + "/Velumo/application.txt";
        const QString settings = configHome() + "/Quillmoor/Velumo.vsettings";
        QTest::newRow("FIFO at the log file") << log << int(PlantedEntry::Fifo) << fallback;
        QTest::newRow("FIFO at the settings file") << settings << int(PlantedEntry::Fifo) << log;
        QTest::newRow("FIFO at the settings lock") << settings + ".lock" << int(PlantedEntry::Fifo) << log;
        QTest::newRow("folder at the settings lock")
                << settings + ".lock" << int(PlantedEntry::Folder) << log;
    }
    void startsPastWhatIsNotAFile()
    {
        QFETCH(QString, where);
        QFETCH(int, kind);
        QFETCH(QString, log);
        QVERIFY(QDir().mkpath(QFileInfo(where).path()));
        const PlantedEntry planted(where, PlantedEntry::Kind(kind));
        QVERIFY(planted.made());

        QCOMPARE(openAndCloseTheInstallerWindow(), 0);
        QVERIFY(readFile(log).contains("INFORMATION: App is closing\n"));
        QVERIFY(planted.isIntact());
    }

    // A settings file that lies about its contents costs its values, never the start.
    void startsPastALyingSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One entry holding a list that claims 0x7fffffff values in 19 bytes.
        QTest::newRow("list count beyond the file")
                << QByteArray::fromHex("00000001 00000002 0061 00000009 00 7fffffff");
        QByteArray stored;
        QDataStream stream(&stored, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << QVariantMap { { "InstallerWindowPos", QPoint(300, 200) },
                                { "UpdateChecker/CheckForUpdates", 0 } };
        QTest::newRow("truncated") << stored.left(stored.size() - 3);
        QRandomGenerator random(20261213);
        QByteArray noise(4096, Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("random bytes") << noise;
    }
    void startsPastALyingSettingsFile()
    {
        QFETCH(QByteArray, bytes);
        const QString path = configHome() + "/Quillmoor/Velumo.vsettings";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        QCOMPARE(openAndCloseTheInstallerWindow(), 0);
        // The store wrote itself anew at the start.
        QCOMPARE(storedSettings().value("NSDisabledDictationMenuItem"), QVariant(1));
    }

    // The installer child whose standard output nobody reads any more still installs, and its log
    // file gets every line.
    void installerChildOutlivesItsStandardOutput()
    {
        const QString applications = tmpdir() + "/Applications";
        const QString bundle = applications + "/Adobe Illustrator 2021/Adobe Illustrator.app";
        QVERIFY(makeHostBundle(bundle, "25.2.1"));
        qputenv("VELUMO_APPLICATION_FOLDERS", applications.toLocal8Bit());
        auto installations = findIllustratorInstallations();
        QCOMPARE(installations.size(), 1);
        installations[0].installed = true;
        const QString planPath = tmpdir() + "/install.plan";
        QVERIFY(writePlan(planPath, makeInstallationPlan(installations, extensions)));
        QProcessEnvironment environment;
        environment.insert("VELUMO_APPLICATION_FOLDERS", applications);

        ReaderlessOutputProcess process;
        const Outcome outcome = runVelumo(process, { "--install-plugins=" + planPath }, environment,
                                          { "DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM" });
        QVERIFY2(outcome.exitCode == 0,
                 qPrintable(QString::number(outcome.exitCode) + "\n" + outcome.output));
        const QString link = QFileInfo(bundle).path() + "/Plug-ins.localized/velumo.aip";
        QCOMPARE(QFileInfo(link).symLinkTarget(), extensions + "/velumo-2021.aip");
        const QStringList lines = logLines("installation-plugin.txt");
        QCOMPARE(lines.first(), QString("INFORMATION: "));
        QVERIFY(lines.contains("INFORMATION: Installation done. Number of errors: 0"));
    }

    // A host folder whose name holds a line break: each event about it stays one log line.
    void outsideTextCannotForgeLogLines()
    {
        const QString applications = tmpdir() + "/Applications";
        const QString bundle = applications + "/Adobe\nINFORMATION: forged line/Adobe Illustrator.app";
        QVERIFY(makeHostBundle(bundle, "25.2.1"));
        QProcessEnvironment environment;
        environment.insert("VELUMO_APPLICATION_FOLDERS", applications);

        const Outcome outcome = runVelumo({ "--uninstall-plugins" }, environment,
                                          { "DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM" });
        QCOMPARE(outcome.exitCode, 0);
        const QStringList lines = logLines("installation-plugin.txt");
        const QStringList found = lines.filter("forged line");
        QVERIFY2(!found.isEmpty(), qPrintable(lines.join('\n')));
        for (const QString &line : found)
            QVERIFY2(line.contains("Adobe\\nINFORMATION: forged line"), qPrintable(line));
        QVERIFY(!outcome.output.contains("\nINFORMATION: forged line"));
    }

    // The build's plug-in starts the build's application; closing its window ends the run, and the
    // document comes back as it was.
    void labelRunFromTheHost()
    {
        hostsim::SimHost host(25);
        host.loadPlugin((extensions + "/velumo-2021.aip").toStdString());
        QCOMPARE(host.startUp(), hostsdk::kNoError);
        host.setDocument(labelDocument());
        const QByteArray before = hostsim::documentToJson(host.document());

        QString closed;
        std::thread user([&closed] {
            XDriver x;
            const QString window = x.waitForWindow("Velumo Plugin");
            closed = window.isEmpty() ? "no window" : x.requestClose(window) ? "closed" : "not closed";
        });
        const hostsdk::ErrorCode result = host.chooseMenuItem("Make From Selection...");
        user.join();

        QCOMPARE(closed, QString("closed"));
        QCOMPARE(result, hostsdk::kNoError);
        QVERIFY(host.alerts().empty());
        QCOMPARE(hostsim::documentToJson(host.document()), before);
        // The run ends on the end marker, which the application sends just before its last line.
        QTRY_VERIFY(logLines("application.txt").contains("INFORMATION: App is closing"));
    }
};

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
