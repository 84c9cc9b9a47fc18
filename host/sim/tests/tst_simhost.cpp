// The simulated host driving a small plug-in build through PluginMain: start-up in every host
// generation, menus, envelope and mesh work, undo, failures and alerts. Each case runs in its own
// process, because a process holds one plug-in build.

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"

#include <QtTest>

using namespace hostsim;

namespace {
// Path of the probe plug-in built for one host generation, e.g. major 25 gives
// SIMPROBE_DIR/libsimprobe25.so.
std::string probe(int major)
{
    return QString("%1/libsimprobe%2.so").arg(SIMPROBE_DIR).arg(major).toStdString();
}
} // namespace

// Every slot makes its own SimHost, loads a probe build and drives it through menu choices, then
// checks the document, history, handles and calls the host recorded.
class TestSimHost : public QObject
{
    Q_OBJECT

    void startWithFixture(SimHost &host, int build)
    {
        // The document is set before the plug-in is loaded and started, and start-up must succeed
        // before any menu is used.
        host.setDocument(loadDocument(SIM_DATA "/label.json"));
        host.loadPlugin(probe(build));
        QCOMPARE(host.startUp(), hostsdk::kNoError);
    }

    // Throws unless exactly one art is selected and it is an envelope; otherwise returns that art
    // from the host's document.
    const Art &onlyEnvelope(SimHost &host)
    {
        const std::vector<int> selected = host.document().selected();
        if (selected.size() != 1 || host.document().art(selected[0]).type != hostsdk::kEnvelopeArt)
            throw std::runtime_error("the envelope is not the selection");
        return host.document().art(selected[0]);
    }

private slots:
    void loadsEveryGeneration_data()
    {
        QTest::addColumn<int>("major");
        // Ten rows, majors 16 to 25, each running a host and a probe build of the same generation.
        for (int major = 16; major <= 25; ++major)
            QTest::newRow(QByteArray::number(major)) << major;
    }
    void loadsEveryGeneration()
    {
        QFETCH(int, major);
        SimHost host(major);
        startWithFixture(host, major);
        // Menu items are chosen by their visible text.
        QCOMPARE(host.chooseMenuItem("Wrap Selection"), hostsdk::kNoError);
        const Art &envelope = onlyEnvelope(host);
        QCOMPARE(envelope.name, std::string("Probe"));
        QCOMPARE(envelope.envelopeOptions.deformFlags, 0xFFFF);
        QCOMPARE(envelope.envelopeOptions.fidelity, 100);
        const MeshGrid &mesh = host.document().art(envelope.envelopeMesh).mesh;
        QCOMPARE(mesh.columns(), 2);
        QCOMPARE(mesh.rows(), 2);
        // The group's bounds are (20, 40, 350, 140): the middle vertex was at (185, 90).
        const Point moved = mesh.vertex(1, 1).point;
        // Generation 16 works in float, so the offset is added in float precision and then
        // widened; 185 + 0.1 in float is not the double 185.1.
        const bool floats = major == 16;
        QCOMPARE(moved.x, floats ? double(float(185) + float(0.1)) : 185.1);
        QCOMPARE(moved.y, floats ? double(float(90) + float(0.2)) : 90.2);
        // The vertex's handle toward the previous column must end up at the moved point.
        QCOMPARE(*mesh.vertex(1, 1).controls[1], moved);
        QCOMPARE(host.redraws(), 1);
        // One redraw, and one recorded call whose flag is true.
        QCOMPARE(host.silentCalls(), std::vector<bool>({ true }));
        QCOMPARE(host.shutDown(), hostsdk::kNoError);
        // After shut-down every handle the host gave out must be released.
        QCOMPARE(host.handles().live(), 0);
    }

    void refusesAnotherGeneration_data()
    {
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("hostMajor");
        // A build newer than the host, and a 32-bit build in a 64-bit host, both fail start-up
        // with kErrorNoSuchSuite; the host stays unstarted, holds no handles and shows no menus.
        QTest::newRow("newer build") << 25 << 24;
        QTest::newRow("32-bit build in a 64-bit host") << 16 << 17;
    }
    void refusesAnotherGeneration()
    {
        QFETCH(int, build);
        QFETCH(int, hostMajor);
        SimHost host(hostMajor);
        host.loadPlugin(probe(build));
        QCOMPARE(host.startUp(), hostsdk::kErrorNoSuchSuite);
        QVERIFY(!host.isStarted());
        QCOMPARE(host.handles().live(), 0);
        QVERIFY(host.menus().items().empty());
    }

    void menusFollowTheSelection()
    {
        SimHost host;
        startWithFixture(host, 25);
        host.updateMenus();
        QVERIFY(host.menus().itemByText("Wrap Selection").enabled);
        // Each level of the menu tree is indented two more spaces, and ">" marks an item that
        // opens a submenu.
        QCOMPARE(host.menus().describe(),
                 std::string("Objects Paths\n  Probe >\n    Wrap Selection\n"
                             "    Wrap And Undo\n    Throw\n    Alert\n    Redraw From Worker\n"
                             "Objects Envelope\n"
                             "Filters\n"));
        // Clearing all attributes also clears the selected flag, so nothing is selected; choosing
        // the item then throws, the item shows as disabled and no history entry is recorded.
        for (int id : host.document().selected())
            host.document().art(id).attributes = 0;
        QVERIFY_EXCEPTION_THROWN(host.chooseMenuItem("Wrap Selection"), std::runtime_error);
        QVERIFY(!host.menus().itemByText("Wrap Selection").enabled);
        QVERIFY(host.history().empty());
    }

    void undoRestoresTheDocumentExactly()
    {
        SimHost host;
        startWithFixture(host, 25);
        const QByteArray before = documentToJson(host.document());
        // The probe wraps and undoes within one command, so the document must match its JSON from
        // before byte for byte.
        QCOMPARE(host.chooseMenuItem("Wrap And Undo"), hostsdk::kNoError);
        QCOMPARE(documentToJson(host.document()), before);
        QCOMPARE(host.history().size(), size_t(1));
        // One history entry, flagged silent and unchanged.
        QVERIFY(host.history()[0].silent);
        QVERIFY(!host.history()[0].changed);
        // Live handles count the probe's 7 suites plus 2 of the framework's own.
        QCOMPARE(host.handles().live(), 7 + 2); // the probe's suites and the framework's own
        // Between commands, undo takes back only what changed since the last one.
        host.document().art(20).name = "Renamed";
        host.undoChanges();
        QCOMPARE(documentToJson(host.document()), before);
    }

    void pluginMistakesBecomeErrorCodes()
    {
        SimHost host;
        startWithFixture(host, 25);
        // A plug-in exception comes back as kErrorUnhandledException, and a redraw asked for from
        // a worker thread as kErrorWrongThread with no redraw counted; the host must still run
        // Wrap Selection afterwards.
        QCOMPARE(host.chooseMenuItem("Throw"), hostsdk::kErrorUnhandledException);
        QCOMPARE(host.chooseMenuItem("Redraw From Worker"), hostsdk::kErrorWrongThread);
        QCOMPARE(host.redraws(), 0);
        QCOMPARE(host.chooseMenuItem("Wrap Selection"), hostsdk::kNoError);
    }

    void injectedFailureReachesThePlugin()
    {
        SimHost host;
        startWithFixture(host, 25);
        std::vector<std::string> calls;
        // Every line the host logs is collected so the last call can be checked.
        host.setCallLog([&](const std::string &line) { calls.push_back(line); });
        // The named suite call returns 5 and the plug-in passes that code up as the menu result;
        // the log's last line ends with the operation, so the failed call was the last one made.
        host.failOperation("Envelope.MakeEnvelopeMesh", 5);
        QCOMPARE(host.chooseMenuItem("Wrap Selection"), 5);
        QVERIFY(calls.size() >= 2);
        QVERIFY(QString::fromStdString(calls.back()).endsWith(" Envelope.MakeEnvelopeMesh"));
        // Clears the first injected failure so that only the renaming call fails, this time with
        // 7.
        host.clearFailures();
        host.failOperation("Art.SetArtName", 7, 0);
        QCOMPARE(host.chooseMenuItem("Wrap Selection"), 7);
    }

    void alertFromWorkerDuringModalLoop()
    {
        SimHost host;
        startWithFixture(host, 25);
        int answered = 0;
        // The answerer is called for every alert; the count shows the alert raised from a worker
        // during the modal loop reached it exactly once.
        host.setAlertAnswerer([&](const platform::Alert &) { ++answered; });
        QCOMPARE(host.chooseMenuItem("Alert"), hostsdk::kNoError);
        QCOMPARE(answered, 1);
        QCOMPARE(host.alerts().size(), size_t(1));
        QCOMPARE(host.alerts()[0].style, platform::Alert::Critical);
        QCOMPARE(QString::fromStdString(host.alerts()[0].title), QString("Probe Alert"));
    }
};

QTEST_GUILESS_MAIN(TestSimHost)
#include "tst_simhost.moc"
