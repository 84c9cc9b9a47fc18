/*
 * Tests for the simulated host's document: reading the label.json fixture and writing it back as
 * JSON, bounds of groups and clipped groups, envelopes made around art and released, SVG drawing
 * of envelopes and meshes that are not complete, and refusal of malformed files. fixture() reloads
 * the file for each slot, so edits made in one case never reach another. Envelope cases check in
 * turn where the new envelope lands among its parent's children, what becomes selected and what
 * the mesh covers, then what releasing puts back.
 */
#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/documentsvg.h"
#include "host/sim/envelopes.h"

#include <QtTest>

using namespace hostsim;

class TestSimDocument : public QObject
{
    Q_OBJECT

    SimDocument fixture() { return loadDocument(SIM_DATA "/label.json"); }

private slots:
    void loadsAndWritesBackExactly()
    {
        // Facts about the fixture that the later cases depend on: two layers, the second hidden, a
        // 1-bit raster 12, a hidden art 13 and art 10, 11 and 12 selected.
        const SimDocument document = fixture();
        QCOMPARE(int(document.layers.size()), 2);
        QCOMPARE(document.rulerUnits, int16_t(2));
        QVERIFY(!document.layers[1].visible);
        QCOMPARE(document.art(12).raster.bitsPerPixel, int16_t(1));
        QVERIFY(document.art(13).attributes & hostsdk::kArtHidden);
        // selected() lists ids in ascending order here: the group 10 and two of its children.
        QCOMPARE(document.selected(), std::vector<int>({ 10, 11, 12 }));
        // Art read without an id was numbered above every stored id.
        QVERIFY(document.layers[0].group > 20 && document.layers[1].group > 20);
        // Reading the written JSON and writing it again must give the same bytes, so nothing is
        // lost or reordered on a round trip.
        const QByteArray json = documentToJson(document);
        QCOMPARE(documentToJson(documentFromJson(json)), json);
    }

    void boundsFollowChildrenAndClipping()
    {
        SimDocument document = fixture();
        // Path 11 spans x 20 to 220; the group's bounds are the union of its children and reach x
        // = 350.
        QCOMPARE(document.boundsOf(11), (Box { 20, 40, 220, 140 }));
        QCOMPARE(document.boundsOf(10), (Box { 20, 40, 350, 140 }));
        // Making 10 a clip group with raster 12 as the clipping art must cut its bounds down to
        // (40, 60, 120, 120).
        document.art(10).clipGroup = true;
        document.art(12).clipping = true;
        QCOMPARE(document.boundsOf(10), (Box { 40, 60, 120, 120 }));
    }

    void envelopeWrapsTheSelectionAndReleases()
    {
        SimDocument document = fixture();
        const int layer = document.layers[0].group;
        // An empty list wraps the current selection; since 11 and 12 lie inside the selected group
        // 10, only 10 is wrapped. A 4 by 4 grid is asked for, and a nonzero result is the new
        // envelope's id.
        const int envelope = makeEnvelope(document, {}, 4, 4, { 0xFFFF, 100 });
        QVERIFY(envelope);
        const Art &made = document.art(envelope);
        QCOMPARE(made.envelopeContents, 10);
        QCOMPARE(made.envelopeOptions.deformFlags, 0xFFFF);
        // The envelope takes 10's place in the layer, keeping the order in front of 20, and
        // becomes the only selected art.
        QCOMPARE(document.art(layer).children, std::vector<int>({ envelope, 20 }));
        QCOMPARE(document.selected(), std::vector<int>({ envelope }));
        const MeshGrid &mesh = document.art(made.envelopeMesh).mesh;
        QCOMPARE(mesh.columns(), 4);
        // The mesh covers exactly the bounds the wrapped group had, and the envelope reports those
        // same bounds.
        QCOMPARE(mesh.bounds(), (Box { 20, 40, 350, 140 }));
        QCOMPARE(document.boundsOf(envelope), mesh.bounds());

        // Kept before release, since the envelope record is gone afterwards.
        const int meshId = made.envelopeMesh;
        // Releasing deletes the envelope and puts its mesh and its contents back in its place,
        // mesh first; removing the mesh then leaves the original children.
        releaseEnvelope(document, envelope);
        QVERIFY(!document.find(envelope));
        QCOMPARE(document.art(layer).children, std::vector<int>({ meshId, 10, 20 }));
        document.remove(meshId);
        QCOMPARE(document.art(layer).children, std::vector<int>({ 10, 20 }));
    }

    void severalArtAreWrappedInOneGroup()
    {
        SimDocument document = fixture();
        // Art 11 (inside group 10) and 20 (on the layer) are gathered into one new group, which
        // becomes the contents; the grid has 2 columns and 3 rows.
        const int envelope = makeEnvelope(document, { 11, 20 }, 2, 3, {});
        const Art &contents = document.art(document.art(envelope).envelopeContents);
        QCOMPARE(contents.type, hostsdk::kGroupArt);
        QCOMPARE(contents.children, std::vector<int>({ 11, 20 }));
        QCOMPARE(document.art(document.art(envelope).envelopeMesh).mesh.rows(), 3);
        // The envelope is placed where 11 was, first among 10's children.
        QCOMPARE(document.art(10).children, std::vector<int>({ envelope, 12, 13 }));
    }

    void nothingSelectedMakesNoEnvelope()
    {
        SimDocument document = SimDocument::withOneLayer();
        // A document with one empty layer has nothing selected, so the result is 0, meaning no
        // envelope was made.
        QCOMPARE(makeEnvelope(document, {}, 4, 4, {}), 0);
    }

    void drawingLeavesArtFlatWithoutAGrid()
    {
        // An envelope whose object is not a mesh, and a mesh art that has no grid yet.
        SimDocument document = documentFromJson(
                R"({"format":"velumo-host-document","version":1,"layers":[{"group":{"type":"group",)"
                R"("children":[{"type":"envelope","envelope":{"mesh":{"type":"path","bounds":[0,0,10,10]},)"
                R"("contents":{"type":"path","bounds":[0,0,10,10]}}}]}}]})");
        // Unlike the envelope, this mesh art has no grid at all; attaching it at index 0 puts it
        // first in the layer.
        Art &bare = document.create(hostsdk::kMeshArt);
        document.attach(bare.id, document.layers[0].group, 0);
        const QString svg = QString::fromStdString(drawSvg(document));
        // Neither art may produce mesh rows, and only one element is drawn with the art class; the
        // path check prints the whole SVG if it fails.
        QVERIFY(!svg.contains("mesh-row"));
        QCOMPARE(svg.count("class=\"art\""), 1);
        QVERIFY2(svg.contains("M 0.000 0.000 L 0.625 0.000"), qPrintable(svg));
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Each row pairs bad input with a piece of text that the std::runtime_error message must
        // contain.
        QTest::newRow("not json") << QByteArray("{") << "Document file: ";
        QTest::newRow("other format")
                << QByteArray(R"({"format":"x","version":1})") << "not a velumo-host-document";
        // A valid document head whose layer group's children list is left open, so each row
        // appends its own children and closers.
        const QByteArray head
                = R"({"format":"velumo-host-document","version":1,"layers":[{"group":{"type":"group","children":[)";
        QTest::newRow("twice the same id") << head + R"({"id":3,"type":"path"},{"id":3,"type":"path"}]}}]})"
                                           << "art id 3 is used twice";
        QTest::newRow("layer of a path") << QByteArray(R"({"format":"velumo-host-document","version":1,)"
                                                       R"("layers":[{"group":{"type":"path"}}]})")
                                         << "a layer's art must be a group";
        QTest::newRow("unknown type") << head + R"({"type":"cloud"}]}}]})"
                                      << "unknown art type \"cloud\"";
        QTest::newRow("mesh without vertices")
                << head + R"({"type":"mesh","mesh":{"columns":1,"rows":1}}]}}]})"
                << "a mesh needs its vertices";
        QTest::newRow("short mesh")
                << head + R"({"type":"mesh","mesh":{"columns":1,"rows":1,"vertices":[{"point":[0,0]}]}}]}}]})"
                << "do not match";
        // 2147483647 is the top of the 32-bit signed range; the reader refuses it as an id.
        QTest::newRow("id at the top of the range") << head + R"({"id":2147483647,"type":"path"}]}}]})"
                                                    << "art id 2147483647 is too large";
        QTest::newRow("next id at the top of the range")
                << QByteArray(R"({"format":"velumo-host-document","version":1,"nextId":2147483647})")
                << "the next id 2147483647 is too large";
        // The grid size asked for is checked against a limit of 100 columns and 100 rows.
        QTest::newRow("absurd mesh grid")
                << QByteArray(R"({"format":"velumo-host-document","version":1,"meshGrid":[2000,2000]})")
                << "the mesh grid can have at most 100 columns and 100 rows";
        // Columns times rows at the top of the int range cannot be counted in an int; the expected
        // error is the same mismatch as for a short mesh.
        QTest::newRow("mesh too large to count")
                << head + R"({"type":"mesh","mesh":{"columns":2147483647,"rows":2147483647,"vertices":[]}}]}}]})"
                << "do not match";
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        // Reaching QFAIL means the input was accepted; an exception of any type other than
        // std::runtime_error escapes the slot and fails the case.
        try {
            documentFromJson(json);
            QFAIL("accepted");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QString(e.what()).contains(error), e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestSimDocument)
#include "tst_simdocument.moc"
