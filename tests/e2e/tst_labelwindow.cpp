// A label run as a person does it: the simulated host (velumo-hostsim) loads the plug-in build,
// opens the sample document and runs a menu command; the plug-in starts the build tree's
// Velumo.app, and the test drives its window with real X events (keyboard in tab order), then reads
// the document the host wrote. The case that needs a late reply runs the simulated host in its own
// process instead, where it can hold the plug-in back. Each case runs in its own process with its
// own X display.
// Screenshots of the window go to the folder named by VELUMO_SCREENSHOTS.

#include "xdriver.h"

#include "envelopemesh.h"
#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/simdocument.h"
#include "host/sim/simhost.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <future>
#include <thread>

namespace {

const char kSampleDocument[] = VELUMO_SOURCE_DIR "/host/sim/samples/cone-label.json";
const char kPluginBuild[] = VELUMO_BUILD_DIR "/Velumo.app/Contents/Resources/Extensions/velumo-2021.aip";
const char kHostProgram[] = VELUMO_HOSTSIM;
const char kWindowTitle[] = "Velumo Plugin";
// The sample document's ruler unit is the centimetre.
const double kPointsPerCentimetre = 28.3465;
const QRgb kErrorColour = qRgb(0xed, 0x1d, 0x24);

struct Rect
{
    double x0, y0, x1, y1;
};

// Where the vertex (column, row) of a columns × rows mesh over the label rectangle lies on the
// developed surface of the cone, worked out from the cone itself: the slant distances from the
// apex to the top and bottom edges follow from the radii and the label's height; the edge chosen by
// the alignment keeps the label's width as its arc; row 0 is the label's lower edge, at y0 on the
// centre line. Angles are measured from +y towards +x.
QPointF ConeVertex(const Rect &label, double top, double bottom, int alignment, int column, int row,
                   int columns, int rows)
{
    const double width = label.x1 - label.x0, height = label.y1 - label.y0;
    const double rTop = top / 2, rBottom = bottom / 2;
    const double slantTop = rTop * height / (rTop - rBottom);
    const double slantBottom = rBottom * height / (rTop - rBottom);
    const double reference[] = { slantTop, (slantTop + slantBottom) / 2, slantBottom };
    const double angle = width / std::abs(reference[alignment]);
    const double phi = -angle / 2 + angle * column / columns;
    const double rho = slantBottom + (slantTop - slantBottom) * row / rows;
    const QPointF apex((label.x0 + label.x1) / 2, label.y0 - slantBottom);
    return apex + QPointF(rho * std::sin(phi), rho * std::cos(phi));
}

} // namespace

class TestLabelWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QProcess m_host;
    XDriver m_x;
    // The label window of the run, so the next run never takes it for its own while it closes.
    QString m_window;

    QString ResultPath() const { return m_folder.filePath("result.json"); }

    // Starts the host with the menu command; returns the label window once it is on screen and
    // focused.
    QString StartRun(const QString &command)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_folder.filePath("home"));
        QDir(m_folder.path()).mkpath("home");
        m_host.setProcessEnvironment(environment);
        m_host.setProcessChannelMode(QProcess::ForwardedChannels);
        m_host.start(kHostProgram,
                     { "--plugin", kPluginBuild, "--document", kSampleDocument, "--command", command,
                       "--write", ResultPath(), "--draw", m_folder.filePath("result.svg") });
        if (!m_host.waitForStarted())
            return QString();
        m_window = m_x.waitForFocusedWindow(kWindowTitle);
        return m_window;
    }

    bool WaitForHost()
    {
        return m_host.waitForFinished(120000) && m_host.exitStatus() == QProcess::NormalExit
               && m_host.exitCode() == 0;
    }

    void Screenshot(const QString &window, const QString &name)
    {
        QVERIFY(m_x.save(window, QString(VELUMO_SCREENSHOTS "/%1.png").arg(name)));
    }

    static QByteArray Unchanged() { return hostsim::documentToJson(hostsim::loadDocument(kSampleDocument)); }

    // The person of commitAfterLeavingIsIgnored, on a thread of its own: types a top diameter, and
    // while the window waits for the reply that `held` announces, leaves the run the given way and
    // clicks "Commit" (at the window's bottom right; "Cancel" sits left of it), then lets the reply
    // go. "done", or what went wrong, with the application ended so the run cannot wait for it.
    QString LeaveThenCommit(const QString &way, std::atomic<bool> &holding, std::shared_future<void> held,
                            std::promise<void> &released)
    {
        const QString window = m_x.waitForFocusedWindow(kWindowTitle);
        m_window = window;
        QString failure = window.isEmpty() ? "no window" : QString();
        const QRect geometry = m_x.geometry(window);
        const int buttonsY = geometry.height() - 16 - 16;
        holding = true;
        if (failure.isEmpty() && !(m_x.keys({ "Tab" }) && m_x.type("6") && m_x.keys({ "Return" })))
            failure = "typing failed";
        if (failure.isEmpty() && held.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            failure = "no request reached the plug-in";
        if (failure.isEmpty()) {
            const bool left = way == "cancel"
                                      ? m_x.click(window, geometry.width() - 16 - 100 - 8 - 20, buttonsY)
                                      : m_x.requestClose(window);
            if (!left || !m_x.click(window, geometry.width() - 16 - 50, buttonsY))
                failure = "clicking failed";
        }
        holding = false;
        released.set_value();
        const qint64 application = failure.isEmpty() || window.isEmpty() ? 0 : m_x.pid(window);
        if (application > 0)
            ::kill(pid_t(application), SIGKILL);
        return failure.isEmpty() ? "done" : failure;
    }

private slots:
    void cleanup()
    {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.kill();
            m_host.waitForFinished();
        }
        // The application may still be on its way out after the host has ended the run.
        if (!m_window.isEmpty() && !m_x.waitForWindowGone(m_window)) {
            if (const qint64 pid = m_x.pid(m_window))
                ::kill(pid_t(pid), SIGKILL);
            QVERIFY(m_x.waitForWindowGone(m_window));
        }
        m_window.clear();
    }

    // Types a top diameter in the document's unit and presses Return, picks "Cone Bottom" and
    // commits, all from the keyboard in tab order. The host's document then holds the 16 × 8 mesh on
    // the cone of the typed diameter (through the unit and the field's three decimals) and the
    // proposed bottom diameter.
    void commitPlacesTheTypedCone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("y0");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("selection") << "Make From Selection..." << 40.0 << 60.0 << 340.0 << 180.0
                                   << "label-window";
        QTest::newRow("artboard") << "Make From Selected Artboard..." << 0.0 << 0.0 << 400.0 << 300.0
                                  << "label-window-artboard";
    }
    void commitPlacesTheTypedCone()
    {
        QFETCH(QString, command);
        QFETCH(double, x0);
        QFETCH(double, y0);
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(QString, screenshot);
        const QString window = StartRun(command);
        QVERIFY(!window.isEmpty());
        QVERIFY(m_x.keys({ "Tab" }));
        QVERIFY(m_x.type("5.0004"));
        QVERIFY(m_x.keys({ "Return", "Tab", "Tab", "space" }));
        QVERIFY(m_x.keys({ "Down", "Down", "Return" }));
        Screenshot(window, screenshot);
        QVERIFY(m_x.keys({ "Tab", "Tab", "space" }));
        QVERIFY(WaitForHost());

        const hostsim::SimDocument document = hostsim::loadDocument(ResultPath().toStdString());
        const int mesh = EnvelopeMesh(document);
        QVERIFY(mesh != 0);
        const hostsim::MeshGrid &grid = document.art(mesh).mesh;
        QCOMPARE(grid.columns(), 16);
        QCOMPARE(grid.rows(), 8);
        const Rect label = { x0, y0, x1, y1 };
        const double top = 5.000 * kPointsPerCentimetre;
        const double bottom = (x1 - x0) / 3.1415;
        // The mesh is interpolated in 32-bit floats along radii as long as the top edge's slant
        // distance from the apex: a few of their steps at that length.
        const double slant = (y1 - y0) * top / (top - bottom);
        for (int row = 0; row <= 8; ++row) {
            for (int column = 0; column <= 16; ++column) {
                const QPointF expected = ConeVertex(label, top, bottom, 2, column, row, 16, 8);
                const auto &point = grid.vertex(column, row).point;
                const double tolerance = 4 * FLT_EPSILON * slant;
                QVERIFY2(std::abs(point.x - expected.x()) < tolerance
                                 && std::abs(point.y - expected.y()) < tolerance,
                         qPrintable(QString("vertex %1,%2 at %3,%4, expected %5,%6")
                                            .arg(column)
                                            .arg(row)
                                            .arg(point.x)
                                            .arg(point.y)
                                            .arg(expected.x())
                                            .arg(expected.y())));
            }
        }
    }

    // Every way of leaving without a commit gives the document back exactly as it was.
    void leavingWithoutCommitRestoresTheDocument_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("window closed") << "close";
        QTest::newRow("application killed") << "kill";
    }
    void leavingWithoutCommitRestoresTheDocument()
    {
        QFETCH(QString, way);
        const QString window = StartRun("Make From Selection...");
        QVERIFY(!window.isEmpty());
        QVERIFY(m_x.keys({ "Tab" }));
        QVERIFY(m_x.type("6"));
        QVERIFY(m_x.keys({ "Return" }));
        if (way == "cancel") {
            QVERIFY(m_x.keys({ "Tab", "Tab", "Tab", "space" }));
        } else if (way == "close") {
            QVERIFY(m_x.requestClose(window));
        } else {
            const qint64 pid = m_x.pid(window);
            QVERIFY(pid > 0);
            QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        }
        QVERIFY(WaitForHost());
        QCOMPARE(hostsim::documentToJson(hostsim::loadDocument(ResultPath().toStdString())), Unchanged());
    }

    // A reply of the plug-in is late, and meanwhile the person leaves the run and clicks "Commit":
    // both clicks wait behind the reply, and the run still ends without a commit. Each row loads
    // the plug-in build in the test's own process, so each runs in a process of its own.
    void commitAfterLeavingIsIgnored_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close") << "close";
    }
    void commitAfterLeavingIsIgnored()
    {
        QFETCH(QString, way);
        hostsim::SimHost host(25);
        host.loadPlugin(kPluginBuild);
        QCOMPARE(host.startUp(), hostsdk::kNoError);
        host.setDocument(hostsim::loadDocument(kSampleDocument));
        // The plug-in answers each request on the host's main thread: holding that thread back at
        // the next request makes its reply late.
        std::atomic<bool> holding { false };
        std::promise<void> held, released;
        std::shared_future<void> isHeld = held.get_future().share();
        std::shared_future<void> release = released.get_future().share();
        host.setCallLog([&](const std::string &line) {
            if (line.find("main-thread task") != std::string::npos && holding.exchange(false)) {
                held.set_value();
                release.wait();
            }
        });
        QString outcome;
        std::thread person([&] { outcome = LeaveThenCommit(way, holding, isHeld, released); });
        const hostsdk::ErrorCode result = host.chooseMenuItem("Make From Selection...");
        person.join();

        QCOMPARE(outcome, QString("done"));
        QCOMPARE(result, hostsdk::kNoError);
        QVERIFY(host.alerts().empty());
        QCOMPARE(hostsim::documentToJson(host.document()), Unchanged());
    }

    // A difference of radii larger than the label's height: the window shows the plug-in's error in
    // red, and a click on "Commit" (at the window's bottom right, 16 pixels in; a disabled button is
    // out of the tab order) does nothing, so "Cancel" ends the run with the document as it was.
    void refusedConeCannotBeCommitted()
    {
        const QString window = StartRun("Make From Selection...");
        QVERIFY(!window.isEmpty());
        QCOMPARE(XDriver::countColour(m_x.grab(window), kErrorColour), 0);
        QVERIFY(m_x.keys({ "Tab" }));
        QVERIFY(m_x.type("20"));
        QVERIFY(m_x.keys({ "Return" }));
        QTRY_VERIFY_WITH_TIMEOUT(XDriver::countColour(m_x.grab(window), kErrorColour) > 50, 60000);
        Screenshot(window, "refused-cone");
        const QRect geometry = m_x.geometry(window);
        QVERIFY(m_x.click(window, geometry.width() - 16 - 50, geometry.height() - 16 - 16));
        QVERIFY(m_x.keys({ "Tab", "Tab", "Tab", "space" }));
        QVERIFY(WaitForHost());
        QCOMPARE(hostsim::documentToJson(hostsim::loadDocument(ResultPath().toStdString())), Unchanged());
    }
};

QTEST_GUILESS_MAIN(TestLabelWindow)
#include "tst_labelwindow.moc"
