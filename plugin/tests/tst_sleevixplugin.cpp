// The plug-in build as the host loads it: start-up, menus and the commands' alerts, one build per
// process (each case runs in its own).

#include "plugin/tests/simsupport.h"

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One selected 100×50 path, for rows whose command must get past the selection checks to reach the
// failure under test.
const QByteArray kSelectedPath = R"([ { "type": "path", "selected": true, "bounds": [0, 0, 100, 50] } ])";

} // namespace

// Each slot loads a copy of a plug-in build into a simulated host. The copies go into a temporary
// folder that lasts as long as the test object.
class TestSleevixPlugin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // A copy of the build in a folder with no application beside it.
    QString LooseCopy(const QString &build)
    {
        // Every call copies to the same name. QFile::copy leaves an existing file in place, so
        // within one process the path always holds the first build copied.
        const QString copy = m_folder.filePath("velumo.aip");
        QFile::copy(build, copy);
        return copy;
    }

private slots:
    // The build named for 24, started in a host constructed with 25, must return the
    // four-character code !VER and install no menus.
    void wrongHostVersion()
    {
        hostsim::SimHost host(25);
        host.loadPlugin(LooseCopy(VELUMO_BUILD_24).toStdString());
        QCOMPARE(host.startUp(), hostsdk::fourCharCode("!VER"));
        QVERIFY(host.menus().items().empty());
    }

    // A start-up of the framework that fails, here a suite the host refuses, is a wrong version too.
    void refusedSuite()
    {
        hostsim::SimHost host(25);
        host.loadPlugin(LooseCopy(VELUMO_BUILD_25).toStdString());
        // The host is made to refuse Basic.AcquireSuite with kErrorNoSuchSuite (third argument as
        // given). Start-up must still report !VER, with no menus and no live host handle, so the
        // partial start-up releases what it had acquired.
        host.failOperation("Basic.AcquireSuite", hostsdk::kErrorNoSuchSuite, 3);
        QCOMPARE(host.startUp(), hostsdk::fourCharCode("!VER"));
        QVERIFY(host.menus().items().empty());
        QCOMPARE(host.handles().live(), 0);
    }

    void menusFollowTheDocument()
    {
        hostsim::SimHost host(25);
        host.setDocument(simsupport::DocumentWithArt(R"([ { "type": "path", "bounds": [0, 0, 10, 10] } ])"));
        host.loadPlugin(LooseCopy(VELUMO_BUILD_25).toStdString());
        QCOMPARE(host.startUp(), hostsdk::kNoError);
        const QString menus = QString::fromStdString(host.menus().describe());
        QVERIFY2(menus.contains("Velumo"), qPrintable(menus));
        // Make From Selection... must come before Make From Selected Artboard... in the described
        // menu text.
        QVERIFY2(menus.indexOf("Make From Selection...") < menus.indexOf("Make From Selected Artboard..."),
                 qPrintable(menus));

        // With an unselected path on the active artboard, only the artboard command is enabled.
        host.updateMenus();
        QVERIFY(!host.menus().itemByText("Make From Selection...").enabled);
        QVERIFY(host.menus().itemByText("Make From Selected Artboard...").enabled);

        host.document().art(simsupport::FindArt(host.document(), hostsdk::kPathArt)).attributes
                |= hostsdk::kArtSelected;
        // Once the path is selected and activeArtboard is -1, the enabled states swap.
        host.document().activeArtboard = -1;
        host.updateMenus();
        QVERIFY(host.menus().itemByText("Make From Selection...").enabled);
        QVERIFY(!host.menus().itemByText("Make From Selected Artboard...").enabled);
    }

    // The columns are: the menu text to choose, the document art, a host operation made to fail
    // with code 5 (empty for none), and the expected alert title and text.
    void commandAlerts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("no artwork on the artboard")
                << "Make From Selected Artboard..."
                << QByteArray(R"([ { "type": "path", "bounds": [900, 900, 950, 950] } ])") << ""
                << "Error"
                << "There is no artwork in the current artboard";
        // A failing Envelope.MakeEnvelopeMesh is reported as a fatal error, with the host code
        // appended as "Error: 5".
        QTest::newRow("host error in the envelope")
                << "Make From Selection..." << kSelectedPath << "Envelope.MakeEnvelopeMesh"
                << "Fatal Error"
                << "Can't create envelope\n\nError: 5";
        QTest::newRow("linked image alone")
                << "Make From Selection..."
                << QByteArray(R"([ { "type": "placed", "selected": true, "bounds": [0, 0, 10, 10] } ])") << ""
                << "Linked Images Detected"
                << "The artwork you selected contains linked images.\n\nUnfortunately, Adobe Illustrator "
                   "does not "
                   "support linked images distortion, so they will be left flat.\n\nConsider embedding the "
                   "images to "
                   "fix this.";
        QTest::newRow("monochrome image alone")
                << "Make From Selection..."
                << QByteArray(R"([ { "type": "raster", "selected": true, "bounds": [0, 0, 10, 10],
                                     "raster": { "bitsPerPixel": 1 } } ])")
                << ""
                << "Monochrome Images Detected"
                << "The artwork you selected contains monochrome images.\n\nUnfortunately, Adobe Illustrator "
                   "does not "
                   "support monochrome images distortion, so they will be left flat.\n\nConsider converting "
                   "the "
                   "images to full-color to fix this.";
        // No operation fails here. The build's copy has no application beside it, so the launch
        // itself fails.
        QTest::newRow("application cannot be launched") << "Make From Selection..." << kSelectedPath << ""
                                                        << "Error running Velumo plugin"
                                                        << "Can't start the process";
    }
    // Each command ends with exactly one alert and the document as it was before the command.
    void commandAlerts()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, art);
        QFETCH(QString, failure);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // One build per process: the rows share it, each with a fresh host.
        static bool loaded = false;
        auto host = std::make_unique<hostsim::SimHost>(25);
        if (!loaded)
            host->loadPlugin(LooseCopy(VELUMO_BUILD_25).toStdString());
        loaded = true;
        QCOMPARE(host->startUp(), hostsdk::kNoError);
        host->setDocument(simsupport::DocumentWithArt(art));
        // Failures set up earlier are cleared, so only this row's operation fails.
        host->clearFailures();
        if (!failure.isEmpty())
            host->failOperation(failure.toStdString(), 5);
        // A JSON snapshot taken before the command must equal the one taken after, so every
        // failing path restores the document exactly.
        const QByteArray before = hostsim::documentToJson(host->document());
        const std::size_t alerts = host->alerts().size();

        // chooseMenuItem returns kNoError on every row: failures reach the user as one alert, not
        // as a result code.
        QCOMPARE(host->chooseMenuItem(command.toStdString()), hostsdk::kNoError);

        QCOMPARE(host->alerts().size(), alerts + 1);
        QCOMPARE(QString::fromStdString(host->alerts().back().title), title);
        QCOMPARE(QString::fromStdString(host->alerts().back().text), text);
        QCOMPARE(hostsim::documentToJson(host->document()), before);
    }
};

QTEST_GUILESS_MAIN(TestSleevixPlugin)
#include "tst_sleevixplugin.moc"
