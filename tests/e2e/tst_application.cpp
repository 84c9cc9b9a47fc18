// The Velumo program itself, run from the build's bundle tree: a label run that cannot reach its
// plug-in, the privileged installer child, and a label run from the simulated host with the build's
// plug-in. Each case runs in its own process with its own display.

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "system/systeminfo.h"

#include <QtTest>

#include <X11/Xlib.h>

#include <thread>

namespace {

const QString velumo = VELUMO_PROGRAM;
const QString extensions
        = QFileInfo(QFileInfo(velumo).path() + "/../Resources/Extensions").canonicalFilePath();

QString tmpdir()
{
    return QString::fromLocal8Bit(qgetenv("TMPDIR"));
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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

// Runs the program to its end, watching for any window of its on the display. Leak reports are
// off, so the exit code is the program's own.
Outcome runVelumo(const QStringList &arguments, const QProcessEnvironment &extra = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    for (const QString &name : extra.keys())
        environment.insert(name, extra.value(name));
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

// Waits for the window with that title; 0 when none appeared.
unsigned long waitForWindow(const QString &title)
{
    QProcess search;
    search.start("xdotool", { "search", "--sync", "--onlyvisible", "--name", "^" + title + "$" });
    if (!search.waitForFinished(30000))
        return 0;
    return search.readAllStandardOutput().trimmed().split('\n').first().toULong();
}

// Asks the window to close as a window manager does for the user's close button.
void closeLikeTheUser(unsigned long window)
{
    Display *display = XOpenDisplay(nullptr);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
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

        QCOMPARE(outcome.exitCode, 255);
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
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(environment);
        process.start(velumo, QStringList());
        const unsigned long window = waitForWindow("Velumo Plugin Installer");
        QVERIFY(window != 0);
        closeLikeTheUser(window);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(logLines("application.txt").contains("INFORMATION: App is closing"));
        QVERIFY(!QFile::exists(tmpdir() + "/Velumo/installation-plugin.txt"));
    }

    // The child installs into fake host installations, exits with its result and shows nothing.
    void installerChild()
    {
        const QString applications = tmpdir() + "/Applications with spaces";
        const QString newest = applications + "/Adobe Illustrator 2021/Adobe Illustrator.app";
        const QString older = applications + "/Adobe Illustrator 2020/Adobe Illustrator \"$(true)\".app";
        QVERIFY(makeHostBundle(newest, "25.2.1"));
        QVERIFY(makeHostBundle(older, "24.0"));
        QProcessEnvironment environment;
        environment.insert("VELUMO_APPLICATION_FOLDERS", applications);
        qputenv("VELUMO_APPLICATION_FOLDERS", applications.toLocal8Bit());
        auto installations = findIllustratorInstallations();
        QCOMPARE(installations.size(), 2);
        for (IllustratorInstallation &installation : installations)
            installation.installed = true;
        const QString planPath = tmpdir() + "/a plan $(x).plan";
        QVERIFY(writePlan(planPath, makeInstallationPlan(installations, extensions)));

        Outcome outcome = runVelumo({ "--install-plugins=" + planPath }, environment);
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(!outcome.windowSeen);
        const QString newestLink = QFileInfo(newest).path() + "/Plug-ins.localized/velumo.aip";
        const QString olderLink = QFileInfo(older).path() + "/Plug-ins.localized/velumo.aip";
        QCOMPARE(QFileInfo(newestLink).symLinkTarget(), extensions + "/velumo-2021.aip");
        QCOMPARE(QFileInfo(olderLink).symLinkTarget(), extensions + "/velumo-2020.aip");
        QVERIFY(QFileInfo(newestLink).exists());
        QVERIFY(readFile(tmpdir() + "/Velumo/installation-plugin.txt").contains(newestLink));
        QVERIFY(!QFile::exists(tmpdir() + "/Velumo/application.txt"));

        outcome = runVelumo({ "--uninstall-plugins", "--install-plugins=" + planPath }, environment);
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(!QFileInfo(newestLink).isSymLink());
        QVERIFY(!QFileInfo(olderLink).isSymLink());

        outcome = runVelumo({ "--install-plugins=" }, environment);
        QCOMPARE(outcome.exitCode, 253);
        QVERIFY(!outcome.windowSeen);
        QVERIFY(logLines("installation-plugin.txt")
                        .contains("ERROR: Invalid command line parameter, installer got no files."));
        QVERIFY(!QFileInfo(newestLink).isSymLink());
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
            const unsigned long window = waitForWindow("Velumo Plugin");
            if (window != 0)
                closeLikeTheUser(window);
            closed = window != 0 ? "closed" : "no window";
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
