// Label runs end to end: a plug-in build loaded by the simulated host starts a real second process
// (the scripted application of plugin/tests) and serves it over the pipe. Each case runs in its own
// process, since a process can hold one plug-in build.

#include "tests/e2e/scriptedbundle.h"

#include "envelopemesh.h"
#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "plugin/pluginversionkeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <random>

namespace {

const char kSelection[] = "Make From Selection...";
const char kExtensions[] = VELUMO_EXTENSIONS_DIR;

hostsim::SimDocument LabelDocument()
{
    return hostsim::documentFromJson(R"({ "format": "velumo-host-document", "version": 1, "rulerUnits": 2,
        "artboards": [[0, 0, 400, 300]], "activeArtboard": 0,
        "layers": [ { "name": "Artwork", "group": { "type": "group", "children": [
            { "type": "path", "selected": true, "closed": true, "segments": [
                { "point": [0, 0] }, { "point": [100, 0] }, { "point": [100, 50] }, { "point": [0, 50] } ] },
            { "type": "text", "bounds": [200, 200, 260, 220] } ] } } ] })");
}

int CountEntries(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

// Waits, within a generous bound, until the condition holds.
bool Eventually(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

int ClientPid(const QStringList &log)
{
    for (const QString &line : log)
        if (line.startsWith("pid "))
            return line.mid(4).toInt();
    return 0;
}

} // namespace

class TestLabelRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<ScriptedBundle> m_bundle;
    std::unique_ptr<hostsim::SimHost> m_host;

    // A started host with the newest build, in a scripted bundle, and the label document. The host
    // may load the build through a link from another folder, as the installer sets it up.
    void StartHost(bool throughLink = false)
    {
        if (!m_bundle)
            m_bundle = std::make_unique<ScriptedBundle>(
                    m_folder.path(), QString(kExtensions) + "/velumo-2021.aip", SCRIPTED_CLIENT);
        m_host = std::make_unique<hostsim::SimHost>(25);
        static bool loaded = false;
        if (!loaded) {
            QString plugin = m_bundle->PluginPath();
            if (throughLink) {
                QDir(m_folder.path()).mkpath("Plug-ins");
                plugin = m_folder.filePath("Plug-ins/velumo.aip");
                QVERIFY(QFile::link(m_bundle->PluginPath(), plugin));
            }
            m_host->loadPlugin(plugin.toStdString());
        }
        loaded = true;
        QCOMPARE(m_host->startUp(), hostsdk::kNoError);
        m_host->setDocument(LabelDocument());
    }

    // The client's log once its last line is the one given. The client writes the line for its last
    // step after the step, when the plug-in may have ended the run and the host's command returned.
    QStringList LogEndingWith(const QString &line) const
    {
        Eventually([this, &line] {
            const QStringList log = m_bundle->Log();
            return !log.isEmpty() && log.last() == line;
        });
        return m_bundle->Log();
    }

    // Runs the selection command with the client playing the script. Returns the document's JSON
    // from before the command.
    QByteArray Run(const QString &script, unsigned seed = 0)
    {
        m_bundle->SetScript(script, seed);
        const QByteArray before = hostsim::documentToJson(m_host->document());
        if (m_host->chooseMenuItem(kSelection) != hostsdk::kNoError)
            qWarning("the command answered an error");
        return before;
    }

private slots:
    void cleanup() { m_host.reset(); }

    void commitKeepsTheDistortedMesh()
    {
        StartHost(true);
        Run("info;params 100 60 0;params 100 80 2;params 100 60 0;done 1;close");
        const QStringList log = LogEndingWith("closed");
        QCOMPARE(log, QStringList({ QString("pid %1").arg(ClientPid(log)), "info 100 50 cm 0.0352777",
                                    "params 0 0 314.159 ", "params 0 0 251.327 ", "params 0 0 314.159 ",
                                    "done", "closed" }));
        QVERIFY(m_host->alerts().empty());
        const int mesh = EnvelopeMesh(m_host->document());
        QVERIFY(mesh != 0);
        const hostsim::MeshGrid &grid = m_host->document().art(mesh).mesh;
        QCOMPARE(grid.columns(), 16);
        QCOMPARE(grid.rows(), 8);
        // The last parameters: apex at (50, -75), the label's width along the top edge.
        QVERIFY(qAbs(grid.vertex(8, 8).point.y - 50) < 1e-6);
        QVERIFY(qAbs(grid.vertex(0, 8).point.x - (50 - 125 * std::sin(0.4))) < 1e-4);
    }

    void endWithoutCommitRestoresTheDocument_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("cancel") << "info;params 100 60 0;done 0;close";
        QTest::newRow("client killed mid-run") << "info;params 100 60 0;die";
        QTest::newRow("client quits without goodbye") << "info;params 100 60 0";
        QTest::newRow("client killed right after connecting") << "die";
        QTest::newRow("client killed before connecting") << "vanish";
    }
    // The document comes back exactly, with no alert, and nothing of the run is left behind: no
    // zombie, no descriptor, no thread.
    void endWithoutCommitRestoresTheDocument()
    {
        QFETCH(QString, script);
        StartHost();
        const int descriptors = CountEntries("/proc/self/fd");
        const int threads = CountEntries("/proc/self/task");

        const QByteArray before = Run(script);

        QCOMPARE(hostsim::documentToJson(m_host->document()), before);
        QVERIFY(m_host->alerts().empty());
        const int pid = ClientPid(m_bundle->Log());
        QVERIFY(pid > 0);
        QVERIFY2(Eventually([pid] { return !QFile::exists(QString("/proc/%1").arg(pid)); }),
                 "the client is a zombie");
        QVERIFY(Eventually([&] { return CountEntries("/proc/self/task") <= threads; }));
        QCOMPARE(CountEntries("/proc/self/fd"), descriptors);
    }

    void handlerErrorEndsTheRunWithOneAlert_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("hostThrowsUnknown");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes that carry no request")
                << "info;garbage 100;sleep 100" << false << "Received Bottle has no request.";
        QTest::newRow("an exception of no known type") << "info;sleep 100" << true << "Unknown error";
    }
    void handlerErrorEndsTheRunWithOneAlert()
    {
        QFETCH(QString, script);
        QFETCH(bool, hostThrowsUnknown);
        QFETCH(QString, text);
        StartHost();
        // The host's call log runs inside every suite call, so what it throws leaves the host's
        // query of the ruler units in the middle of the info request.
        struct UnknownFailure
        {
        };
        if (hostThrowsUnknown)
            m_host->setCallLog([](const std::string &line) {
                if (line.find("Document.GetDocumentRulerUnits") != std::string::npos)
                    throw UnknownFailure();
            });
        const QByteArray before = Run(script);
        QCOMPARE(m_host->alerts().size(), std::size_t(1));
        QCOMPARE(m_host->alerts().front().style, platform::Alert::Critical);
        QCOMPARE(QString::fromStdString(m_host->alerts().front().title),
                 QString("Error running Velumo plugin"));
        QCOMPARE(QString::fromStdString(m_host->alerts().front().text), text);
        QCOMPARE(hostsim::documentToJson(m_host->document()), before);
    }

    // Many runs in one host process, each ended another way; the process must keep serving them.
    void manyRunsInARow()
    {
        StartHost();
        const unsigned seed = 20261213;
        qInfo("seed %u", seed);
        std::mt19937 random(seed);
        for (int run = 0; run < 50; ++run) {
            const int way = int(random() % 4);
            QString script = "info;params 100 60 0";
            if (way == 0) {
                script += ";done 1;close";
            } else if (way == 1) {
                script += ";done 0;close";
            } else if (way == 2) {
                const QStringList steps = { "info", "params 100 70 1", "sleep 5", "params 90 60 2" };
                script = "";
                for (int n = int(random() % 4); n > 0; --n)
                    script += steps[int(random() % 4)] + ";";
                script += QString("sleep %1;die").arg(random() % 30);
            } else {
                std::size_t length = 1 + random() % 9000;
                if (length % 4096 == 0)
                    ++length;
                script += QString(";garbage %1").arg(length);
            }
            m_host->setDocument(LabelDocument());
            const QByteArray before = Run(script, unsigned(random()));
            const QString what = QString("run %1 (%2)").arg(run).arg(script);
            if (way == 0)
                QVERIFY2(EnvelopeMesh(m_host->document()) != 0, qPrintable(what));
            else
                QVERIFY2(hostsim::documentToJson(m_host->document()) == before, qPrintable(what));
        }
    }

    // The host drops an idle plug-in's code and loads it again later: the plug-in object survives and
    // goes on working with the new code, in every build.
    void runsAcrossAReloadOfTheCode_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("key");
        for (const PluginVersionKey &build : pluginVersionKeys)
            QTest::newRow(qPrintable(QString::number(build.major))) << build.major << QString(build.key);
    }
    void runsAcrossAReloadOfTheCode()
    {
        QFETCH(int, major);
        QFETCH(QString, key);
        m_bundle = std::make_unique<ScriptedBundle>(
                m_folder.path(), QString("%1/velumo-%2.aip").arg(kExtensions, key), SCRIPTED_CLIENT);
        m_host = std::make_unique<hostsim::SimHost>(major);
        m_host->loadPlugin(m_bundle->PluginPath().toStdString());
        QCOMPARE(m_host->startUp(), hostsdk::kNoError);
        const int threads = CountEntries("/proc/self/task");
        for (int run = 0; run < 2; ++run) {
            if (run == 1) {
                // The host unloads only an idle plug-in: the first run's worker has ended.
                QVERIFY(Eventually([&] { return CountEntries("/proc/self/task") <= threads; }));
                QCOMPARE(m_host->unloadPlugin(), hostsdk::kNoError);
                QVERIFY2(!hostsim::SimHost::pluginCodeMapped(), "the build's code stayed in memory");
                QCOMPARE(m_host->reloadPlugin(), hostsdk::kNoError);
            }
            m_host->setDocument(LabelDocument());
            Run("info;params 100 60 0;done 1;close");
            QVERIFY(EnvelopeMesh(m_host->document()) != 0);
            QVERIFY(m_host->alerts().empty());
        }
        QCOMPARE(m_host->shutDown(), hostsdk::kNoError);
        QCOMPARE(m_host->handles().live(), 0);
    }

    // The program reloads the build's code before each command when asked, and the run goes on; it
    // says on a line of its own whether the commands changed the document, also after an
    // application that went away without saying goodbye, which leaves the pipe's line unfinished.
    void programReloadsBeforeEachCommand_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("ending"); // the client's last log line
        QTest::newRow("commit") << "info;params 100 60 0;done 1;close" << true << "closed";
        QTest::newRow("cancel") << "info;params 100 60 0;done 0;close" << false << "closed";
        QTest::newRow("commit, then gone") << "info;params 100 60 0;done 1;hangup 500" << true << "hung up";
        QTest::newRow("gone before commit") << "info;params 100 60 0;hangup 500" << false << "hung up";
    }
    void programReloadsBeforeEachCommand()
    {
        QFETCH(QString, script);
        QFETCH(bool, changed);
        QFETCH(QString, ending);
        if (!m_bundle)
            m_bundle = std::make_unique<ScriptedBundle>(
                    m_folder.path(), QString(kExtensions) + "/velumo-2021.aip", SCRIPTED_CLIENT);
        m_bundle->SetScript(script);
        const QString document = m_folder.filePath("label.json");
        const QString result = m_folder.filePath("result.json");
        hostsim::saveDocument(LabelDocument(), document.toStdString());
        QProcess program;
        program.start(HOSTSIM_PROGRAM, { "--plugin", m_bundle->PluginPath(), "--document", document,
                                         "--reload", "--command", kSelection, "--write", result });
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QByteArray output = program.readAllStandardOutput();
        QVERIFY(output.contains("Reloading the plug-in's code"));
        QVERIFY2(output.contains(changed ? "\nThe document was changed.\n"
                                         : "\nThe document was left unchanged.\n"),
                 output.constData());
        const QStringList log = LogEndingWith(ending);
        QCOMPARE(log.value(log.size() - 1), ending);
        QCOMPARE(EnvelopeMesh(hostsim::loadDocument(result.toStdString())) != 0, changed);
    }

    void everyBuildLoadsInItsGeneration_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("key");
        for (const PluginVersionKey &build : pluginVersionKeys)
            QTest::newRow(qPrintable(QString::number(build.major))) << build.major << QString(build.key);
    }
    void everyBuildLoadsInItsGeneration()
    {
        QFETCH(int, major);
        QFETCH(QString, key);
        hostsim::SimHost host(major);
        host.loadPlugin(QString("%1/velumo-%2.aip").arg(kExtensions, key).toStdString());
        QCOMPARE(host.startUp(), hostsdk::kNoError);
        host.setDocument(LabelDocument());
        host.updateMenus();
        QVERIFY(host.menus().itemByText("Make From Selection...").enabled);
        QVERIFY(host.menus().itemByText("Make From Selected Artboard...").enabled);
        QCOMPARE(host.shutDown(), hostsdk::kNoError);
        QCOMPARE(host.handles().live(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLabelRun)
#include "tst_labelrun.moc"
