// What the commands look at and change before a label run starts: the artboard's artwork selected
// with its boundaries helper, and the images the envelope cannot distort.

#include "plugin/artboardselection.h"
#include "plugin/exception.h"
#include "plugin/imagecheck.h"
#include "plugin/tests/pluginsuites.h"
#include "plugin/tests/simsupport.h"

#include "host/sdk/hostcodes.h"

#include <QtTest>

using plugin::ImageCheck;

// Each test slot gets a fresh simulated host from init, with the plug-in suites acquired and a
// command begun, and cleanup destroys it, so no document or selection carries over between slots
// or data rows.
class TestSelectionChecks : public QObject
{
    Q_OBJECT

    std::unique_ptr<hostsim::SimHost> m_host;

    // True when the art with this id in the host's current document has the selected attribute
    // bit; the id must exist in that document.
    bool IsSelected(int id) { return m_host->document().art(id).attributes & hostsdk::kArtSelected; }

private slots:
    void init()
    {
        m_host = std::make_unique<hostsim::SimHost>(25);
        // Suites are acquired and a command begun before the slot runs, so the plug-in calls under
        // test happen inside an open command.
        simsupport::AcquirePluginSuites(*m_host);
        m_host->beginCommand("test");
    }
    void cleanup() { m_host.reset(); }

    // The artboard is expected at 0,0–400,300. Art 1 lies inside and is selected. Art 2 lies
    // outside, and its earlier selection is dropped. Art 3 lies inside but is locked. Child 5
    // (390–420) only overlaps the right edge at 400, yet it and its group 4 are selected. Child 6
    // is outside and stays unselected.
    void artboardArtworkIsSelected()
    {
        hostsim::SimDocument document = simsupport::DocumentWithArt(R"([
            { "id": 1, "type": "path", "bounds": [10, 10, 50, 50] },
            { "id": 2, "type": "path", "selected": true, "bounds": [500, 10, 550, 50] },
            { "id": 3, "type": "path", "locked": true, "bounds": [20, 20, 30, 30] },
            { "id": 4, "type": "group", "children": [ { "id": 5, "type": "path", "bounds": [390, 290, 420, 320] },
                                                      { "id": 6, "type": "path", "bounds": [600, 600, 700, 700] } ] } ])");
        // The new layer is made hidden, and art is placed on it inside the artboard, so only
        // visibility can keep that art out of the selection.
        document.addLayer("Hidden");
        document.layers.back().visible = false;
        hostsim::Art &inside = document.create(hostsdk::kPathArt);
        inside.bounds = { 100, 100, 200, 200 };
        document.attach(inside.id, document.layers.back().group, 0);
        const int hiddenArt = inside.id;
        m_host->setDocument(document);

        plugin::SelectArtboardArtwork();

        QVERIFY(IsSelected(1));
        QVERIFY(!IsSelected(2));
        QVERIFY(!IsSelected(3));
        QVERIFY(IsSelected(4));
        QVERIFY(IsSelected(5));
        QVERIFY(!IsSelected(6));
        QVERIFY(!IsSelected(hiddenArt));
        // The helper is expected as the first entry of the document's selection order.
        const std::vector<int> selected = m_host->document().selected();
        const hostsim::Art &helper = m_host->document().art(selected.front());
        QCOMPARE(helper.name, std::string("Artboard Boundaries Helper"));
        QVERIFY(helper.closed);
        // The helper spans exactly the artboard box and has neither fill nor stroke.
        QVERIFY(m_host->document().boundsOf(helper.id) == (hostsim::Box { 0, 0, 400, 300 }));
        QCOMPARE(helper.style.fillColour.kind, hostsdk::kColourNone);
        QCOMPARE(helper.style.strokeColour.kind, hostsdk::kColourNone);
    }

    // The only art lies at 500–600, entirely outside the 400×300 artboard, so the command must
    // throw plugin::Exception with code 0 and the text the alert later shows.
    void emptyArtboard()
    {
        m_host->setDocument(
                simsupport::DocumentWithArt(R"([ { "type": "path", "bounds": [500, 500, 600, 600] } ])"));
        try {
            plugin::SelectArtboardArtwork();
            QFAIL("an artboard without artwork was accepted");
        } catch (const plugin::Exception &e) {
            QCOMPARE(e.Code(), 0);
            QCOMPARE(QString(e.Message()), QString("There is no artwork in the current artboard"));
        }
    }

    // Each row gives the selected art as JSON, the expected ImageCheck warning as an int, and
    // whether the run is expected to go on.
    void selectedImages_data()
    {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<int>("warning");
        QTest::addColumn<bool>("proceed");
        const QByteArray path = R"({ "type": "path", "selected": true, "bounds": [0, 0, 10, 10] })";
        const QByteArray linked = R"({ "type": "placed", "selected": true, "bounds": [0, 0, 10, 10] })";
        const QByteArray mono = R"({ "type": "raster", "selected": true, "bounds": [0, 0, 10, 10],
                                     "raster": { "bitsPerPixel": 1 } })";
        const QByteArray colour = R"({ "type": "raster", "selected": true, "bounds": [0, 0, 10, 10],
                                       "raster": { "bitsPerPixel": 24 } })";
        QTest::newRow("linked image and a path")
                << "[" + linked + "," + path + "]" << int(ImageCheck::Linked) << true;
        QTest::newRow("linked image alone") << "[" + linked + "]" << int(ImageCheck::Linked) << false;
        // Linked outranks monochrome whatever the order: the monochrome image is listed first, yet
        // the warning is Linked. Proceed is false only when the selection holds nothing but these
        // images.
        QTest::newRow("linked before monochrome")
                << "[" + mono + "," + linked + "]" << int(ImageCheck::Linked) << false;
        QTest::newRow("monochrome image and a path")
                << "[" + mono + "," + path + "]" << int(ImageCheck::Monochrome) << true;
        // A 24-bit raster gives no warning; only 1 bit per pixel counts as monochrome here.
        QTest::newRow("colour image") << "[" + colour + "]" << int(ImageCheck::None) << true;
        QTest::newRow("group only") << QByteArray(
                R"([ { "type": "group", "selected": true, "children": [] } ])")
                                    << int(ImageCheck::None) << true;
        QTest::newRow("nothing selected") << QByteArray("[]") << int(ImageCheck::None) << true;
    }
    void selectedImages()
    {
        QFETCH(QByteArray, art);
        QFETCH(int, warning);
        QFETCH(bool, proceed);
        m_host->setDocument(simsupport::DocumentWithArt(art));
        // The live handle count must be the same after the check, so CheckSelectedImages releases
        // every host handle it acquires, on warning rows too.
        const int live = m_host->handles().live();
        const ImageCheck check = plugin::CheckSelectedImages();
        QCOMPARE(int(check.warning), warning);
        QCOMPARE(check.proceed, proceed);
        QCOMPARE(m_host->handles().live(), live);
    }
};

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestSelectionChecks)
#include "tst_selectionchecks.moc"
