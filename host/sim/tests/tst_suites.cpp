// The simulated host's suites called directly, as a plug-in would call them, on the example
// document: what each operation answers and what it changes.

#include "host/sdk/appsuites.h"
#include "host/sdk/artsuites.h"
#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"
#include "host/sim/simhost.h"
#include "host/sim/suitetables.h"

#include <QtTest>

using namespace hostsdk;
using namespace hostsim;

namespace {

// Asks the active host's basic suite for a suite by name at the version belonging to generation
// major (25 by default); throws naming the suite if it is not offered. The caller must pick the
// Suite type that matches id, since the table is only cast.
template<typename Suite>
const Suite *acquire(SuiteId id, int major = 25)
{
    const void *table = nullptr;
    if (SimHost::active().basicSuite().AcquireSuite(suiteName(id), suiteVersion(major, id), &table)
        != kNoError)
        throw std::runtime_error(std::string("not offered: ") + suiteName(id));
    return static_cast<const Suite *>(table);
}

// The tests form art handles by casting an art id to a pointer, and idOf reverses the cast, so ids
// from the document can be compared with handles the suites return.
ArtHandle art(int id)
{
    return reinterpret_cast<ArtHandle>(intptr_t(id));
}

int idOf(ArtHandle handle)
{
    return int(reinterpret_cast<intptr_t>(handle));
}

} // namespace

// Declared so SuiteId can be used as a QTest data column.
Q_DECLARE_METATYPE(hostsdk::SuiteId)

class TestSuites : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimHost> host;

private slots:
    // Runs before each slot: a fresh generation 25 host with the fixture loaded, so no slot sees
    // another's edits; cleanup destroys it after each slot.
    void init()
    {
        host = std::make_unique<SimHost>(25);
        host->setDocument(loadDocument(SIM_DATA "/label.json"));
    }
    void cleanup() { host.reset(); }

    void offersItsGenerationAndOlderOnes_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<SuiteId>("suite");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("offered");
        // Generation 25 offers its own Art version and older ones; generation 24 lacks the newer
        // one, generation 17 refuses a 32-bit version, generation 16 offers only its 32-bit Mesh
        // version, and an unknown version is never offered.
        QTest::newRow("own version") << 25 << SuiteId::Art << 1021 << true;
        QTest::newRow("older version") << 25 << SuiteId::Art << 1017 << true;
        QTest::newRow("newer version") << 24 << SuiteId::Art << 1021 << false;
        QTest::newRow("version of the 32-bit generation") << 17 << SuiteId::Art << 1016 << false;
        QTest::newRow("32-bit generation") << 16 << SuiteId::Mesh << 1005 << true;
        QTest::newRow("64-bit version in the 32-bit host") << 16 << SuiteId::Mesh << 1006 << false;
        QTest::newRow("unknown version") << 25 << SuiteId::Blocks << 3 << false;
    }
    void offersItsGenerationAndOlderOnes()
    {
        QFETCH(int, major);
        QFETCH(SuiteId, suite);
        QFETCH(int, version);
        QFETCH(bool, offered);
        // Queries the suite table directly by name, version and major; an unknown suite name gives
        // null in any generation.
        QCOMPARE(suiteTable(suiteName(suite), version, major) != nullptr, offered);
        QVERIFY(!suiteTable("AI Nothing Suite", 1, major));
    }

    void artAnswersInTheHostsOrder()
    {
        const auto *arts = acquire<ArtSuiteT<double>>(SuiteId::Art);
        RealRectT<double> bounds {};
        // The document stores 11 as (20, 40, 220, 140), but the suite answers with y0 = 140 and y1
        // = 40.
        QCOMPARE(arts->GetArtBounds(art(11), &bounds), kNoError);
        QCOMPARE(bounds.x0, 20.0);
        QCOMPARE(bounds.y0, 140.0); // top first: y points up
        QCOMPARE(bounds.y1, 40.0);
        int32_t attributes = 0;
        // The mask asks for locked and hidden; only hidden is set on 13, so only that bit comes
        // back.
        QCOMPARE(arts->GetArtUserAttr(art(13), kArtLocked | kArtHidden, &attributes), kNoError);
        QCOMPARE(attributes, kArtHidden);
        ArtHandle child = nullptr, next = nullptr;
        QCOMPARE(arts->GetArtFirstChild(art(10), &child), kNoError);
        QCOMPARE(idOf(child), 11);
        // 13 is the last of 10's children, so no sibling is returned; the result code is not
        // checked here.
        arts->GetArtSibling(art(13), &next);
        QVERIFY(!next);
        int16_t type = 0;
        // An unknown id and a null handle both answer kErrorBadHandle.
        QCOMPARE(arts->GetArtType(art(999), &type), kErrorBadHandle);
        QCOMPARE(arts->GetArtType(nullptr, &type), kErrorBadHandle);
    }

    void newPathAboveItsReference()
    {
        const auto *arts = acquire<ArtSuiteT<double>>(SuiteId::Art);
        const auto *paths = acquire<PathSuiteT<double>>(SuiteId::Path);
        const auto *styles = acquire<PathStyleSuiteT<double>>(SuiteId::PathStyle);
        ArtHandle path = nullptr;
        // Placing above 12 inserts the new path just before 12 in 10's children: {11, new, 12,
        // 13}.
        QCOMPARE(arts->NewArt(kPathArt, kPlaceAbove, art(12), &path), kNoError);
        QCOMPARE(host->document().art(10).children, std::vector<int>({ 11, idOf(path), 12, 13 }));
        const PathSegmentT<double> corners[]
                = { { { 0, 0 }, { 0, 0 }, { 0, 0 }, true }, { { 10, 0 }, { 10, 0 }, { 10, 0 }, true } };
        // Two corner segments written from index 0; a start of 3 lies beyond the path's two
        // segments and is refused.
        QCOMPARE(paths->SetPathSegments(path, 0, 2, corners), kNoError);
        QCOMPARE(paths->SetPathSegments(path, 3, 1, corners), kErrorBadParameter);
        QCOMPARE(paths->SetPathClosed(path, true), kNoError);
        PathStyleT<double> style {};
        // Both colours none and a resolution of 800, so the stored style shows the record was
        // copied field by field.
        style.fillColour.kind = style.strokeColour.kind = kColourNone;
        style.outputResolution = 800;
        QCOMPARE(styles->SetPathStyle(path, &style), kNoError);
        const Art &made = host->document().art(idOf(path));
        QCOMPARE(made.segments.size(), size_t(2));
        QVERIFY(made.closed);
        QCOMPARE(made.style.outputResolution, 800.0);
        QCOMPARE(made.style.strokeColour.kind, kColourNone);
        // Closing is refused for the raster 12, and a new art cannot be placed relative to a
        // layer's own group.
        QCOMPARE(paths->SetPathClosed(art(12), true), kErrorBadParameter); // not a path
        QCOMPARE(arts->NewArt(kPathArt, kPlaceAbove, art(host->document().layers[0].group), &path),
                 kErrorBadParameter);
    }

    void selectionThroughSetsAndMatchingArt()
    {
        const auto *sets = acquire<ArtSetSuite>(SuiteId::ArtSet);
        const auto *matching = acquire<MatchingArtSuite>(SuiteId::MatchingArt);
        const auto *memory = acquire<MdMemorySuite>(SuiteId::MdMemory);
        ArtSetHandle set = nullptr;
        int32_t count = 0;
        ArtHandle first = nullptr;
        // A new set filled from the selection holds 10, 11 and 12; index 3 is past the end, and
        // disposing sets the caller's handle to null.
        QCOMPARE(sets->NewArtSet(&set), kNoError);
        QCOMPARE(sets->SelectedArtSet(set), kNoError);
        QCOMPARE(sets->CountArtSet(set, &count), kNoError);
        QCOMPARE(count, 3);
        QCOMPARE(sets->IndexArtSet(set, 0, &first), kNoError);
        QCOMPARE(idOf(first), 10);
        QCOMPARE(sets->IndexArtSet(set, 3, &first), kErrorOutOfRange);
        QCOMPARE(sets->DisposeArtSet(&set), kNoError);
        QVERIFY(!set);

        ArtHandle **matches = nullptr;
        // The matches come back as a handle to an array of art handles, hence (*matches)[2]; it is
        // freed through the memory suite, and freeing it twice is refused.
        QCOMPARE(matching->GetSelectedArt(&matches, &count), kNoError);
        QCOMPARE(count, 3);
        QCOMPARE(idOf((*matches)[2]), 12);
        QCOMPARE(memory->DisposeHandle(reinterpret_cast<void **>(matches)), kNoError);
        QCOMPARE(memory->DisposeHandle(reinterpret_cast<void **>(matches)), kErrorBadHandle);
        // With the set and the array freed, the only live handles left are the three suites
        // acquired in this slot.
        QCOMPARE(host->handles().suites.size(), size_t(3));
        QCOMPARE(host->handles().live(), 3);
    }

    void layersAndDeselection()
    {
        const auto *layers = acquire<LayerSuite>(SuiteId::Layer);
        const auto *arts = acquire<ArtSuiteT<double>>(SuiteId::Art);
        int32_t count = 0;
        LayerHandle layer = nullptr;
        bool visible = true;
        // Two layers: layer 1 is hidden and index 2 is out of range.
        QCOMPARE(layers->CountLayers(&count), kNoError);
        QCOMPARE(count, 2);
        QCOMPARE(layers->GetNthLayer(1, &layer), kNoError);
        QCOMPARE(layers->GetLayerVisible(layer, &visible), kNoError);
        QVERIFY(!visible);
        QCOMPARE(layers->GetNthLayer(2, &layer), kErrorOutOfRange);
        QCOMPARE(layers->GetNthLayer(0, &layer), kNoError);
        ArtHandle group = nullptr;
        // Layer 0's group handle must carry the group id stored in the document.
        QCOMPARE(arts->GetLayerGroup(layer, &group), kNoError);
        QCOMPARE(idOf(group), host->document().layers[0].group);
        // All selected art (10, 11, 12) lies on layer 0, so deselecting it leaves nothing
        // selected.
        QCOMPARE(layers->DeselectArtOnLayer(layer), kNoError);
        QVERIFY(host->document().selected().empty());
    }

    void menuMasksDescribeTheSelection_data()
    {
        QTest::addColumn<std::vector<int>>("selected");
        QTest::addColumn<int>("selectedTypes");
        QTest::addColumn<int>("selection");
        // GetUpdateFlags fills three masks: the first must always contain the placed-art bit, the
        // second has bit 1 << type for each selected art's type, and the third tells whether whole
        // art or only art inside a group is selected. Text 20 sits directly on the layer, raster
        // 12 only inside group 10, and a group selected with its child counts as whole art.
        QTest::newRow("nothing") << std::vector<int>() << 0 << 0;
        QTest::newRow("a top-level art")
                << std::vector<int>({ 20 }) << (1 << kTextArt) << kSelectionHasWholeArt;
        QTest::newRow("inside a group")
                << std::vector<int>({ 12 }) << (1 << kRasterArt) << kSelectionInsideGroup;
        QTest::newRow("a group and its children")
                << std::vector<int>({ 10, 11 }) << ((1 << kGroupArt) | (1 << kPathArt))
                << kSelectionHasWholeArt;
    }
    void menuMasksDescribeTheSelection()
    {
        QFETCH(std::vector<int>, selected);
        QFETCH(int, selectedTypes);
        QFETCH(int, selection);
        // Clears every art's selected flag first, so only the row's ids are selected.
        for (auto &[id, a] : host->document().arts)
            a.attributes &= ~kArtSelected;
        for (int id : selected)
            host->document().art(id).attributes |= kArtSelected;
        const auto *menus = acquire<MenuSuite>(SuiteId::Menu);
        int32_t masks[3] = {};
        QCOMPARE(menus->GetUpdateFlags(&masks[0], &masks[1], &masks[2]), kNoError);
        QVERIFY(masks[0] & (1 << kPlacedArt));
        QCOMPARE(masks[1], selectedTypes);
        QCOMPARE(masks[2], selection);
    }

    void artTypesBeyondTheMasksSetNoBit()
    {
        SimDocument &document = host->document();
        for (auto &[id, a] : document.arts)
            a.attributes &= ~kArtSelected;
        // Types 40 and -3 fall outside a 32-bit mask's bit range, so the type mask must stay 0;
        // both art sit directly on the layer, so the selection still counts as whole art.
        for (int16_t type : { int16_t(40), int16_t(-3) }) {
            Art &odd = document.create(type);
            odd.attributes = kArtSelected;
            document.attach(odd.id, document.layers[0].group, 0);
        }
        const auto *menus = acquire<MenuSuite>(SuiteId::Menu);
        int32_t masks[3] = {};
        QCOMPARE(menus->GetUpdateFlags(&masks[0], &masks[1], &masks[2]), kNoError);
        QCOMPARE(masks[1], 0);
        QCOMPARE(masks[2], kSelectionHasWholeArt);
    }

    void rasterArtboardsAndStrings()
    {
        const auto *rasters = acquire<RasterSuite>(SuiteId::Raster);
        RasterRecord record {};
        // 12 is a 1-bit raster; asking for raster info on path 11 is refused.
        QCOMPARE(rasters->GetRasterInfo(art(12), &record), kNoError);
        QCOMPARE(record.bitsPerPixel, int16_t(1));
        QCOMPARE(rasters->GetRasterInfo(art(11), &record), kErrorBadParameter);

        const auto *artboards = acquire<ArtboardSuiteT<double>>(SuiteId::Artboard);
        int32_t index = -1;
        RealRectT<double> rect {};
        // The first artboard is active, artboard 1 starts at (500, 300) and index 2 is out of
        // range, so the fixture has two artboards.
        QCOMPARE(artboards->GetActiveArtboard(&index), kNoError);
        QCOMPARE(index, 0);
        QCOMPARE(artboards->GetArtboardRect(1, &rect), kNoError);
        QCOMPARE(rect.x0, 500.0);
        QCOMPARE(rect.y0, 300.0);
        QCOMPARE(artboards->GetArtboardRect(2, &rect), kErrorOutOfRange);

        const auto *strings = acquire<UnicodeStringSuite>(SuiteId::UnicodeString);
        const auto *arts = acquire<ArtSuiteT<double>>(SuiteId::Art);
        UnicodeStringRef name = nullptr;
        // The string is made from UTF-8 and stored in the art's name as the same UTF-8 bytes.
        QCOMPARE(strings->NewString("Étiquette", &name), kNoError);
        QCOMPARE(arts->SetArtName(art(11), name), kNoError);
        QCOMPARE(host->document().art(11).name, std::string("Étiquette"));
        char shortBuffer[4];
        size_t length = 0;
        // The reported length is the full UTF-8 size, 10 bytes since É takes two; the 4-byte
        // buffer receives "Ét" (3 bytes) and its terminator.
        QCOMPARE(strings->GetUtf8(name, shortBuffer, sizeof shortBuffer, &length), kNoError);
        QCOMPARE(length, std::string("Étiquette").size());
        QCOMPARE(std::string(shortBuffer), std::string("Ét"));
        QCOMPARE(strings->DisposeString(name), kNoError);
        // A disposed string is refused as a bad handle.
        QCOMPARE(arts->SetArtName(art(11), name), kErrorBadHandle);
    }

    void thirtyTwoBitGenerationRoundsToFloat()
    {
        // The old host is destroyed before a generation 16 host is made with the same fixture.
        host.reset();
        host = std::make_unique<SimHost>(16);
        host->setDocument(loadDocument(SIM_DATA "/label.json"));
        // Generation 16 suites are the float instantiations, acquired at that generation's
        // versions.
        const auto *artboards = acquire<ArtboardSuiteT<float>>(SuiteId::Artboard, 16);
        RealRectT<float> rect {};
        QCOMPARE(artboards->GetArtboardRect(0, &rect), kNoError);
        QCOMPARE(rect.x1, 400.0f);
        const auto *paths = acquire<PathSuiteT<float>>(SuiteId::Path, 16);
        // 0.1f is stored widened to the double 0.1f, not to 0.1.
        const PathSegmentT<float> segment { { 0.1f, 0.2f }, { 0.1f, 0.2f }, { 0.1f, 0.2f }, true };
        QCOMPARE(paths->SetPathSegments(art(11), 0, 1, &segment), kNoError);
        QCOMPARE(host->document().art(11).segments[0].point.x, double(0.1f));
    }
};

QTEST_GUILESS_MAIN(TestSuites)
#include "tst_suites.moc"
