/*
 * Exercises DataStore through the fixtures' Shape store, inside a Fixture that supplies a
 * document, a root store and an undo stack. The areas covered are property assignment with
 * conversion and clamping, the order of signals up a submodel chain, refusal of cyclic submodels,
 * serialization round trips, key paths, undo exclusion, lookup errors and the Blob store. Most
 * tests take the undo stack's command count before an action and compare it afterwards to see
 * whether a step was recorded. Warnings are read from the process-wide events() list, so a test
 * clears it before the step it measures.
 */
#include "fixtures.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/blob.h"

#include <QtTest>

using namespace fixtures;

namespace {

// Registers one name twice.
class Twice : public DataStore
{
public:
    // Construction throws std::runtime_error at the second registerProperty call, so no Twice
    // object is ever completed; lookupErrors relies on this to check the duplicate-registration
    // message.
    Twice() : DataStore(nullptr)
    {
        registerProperty("a", 1);
        registerProperty("a", 2);
    }
};

// static_cast does no runtime check, so the caller must pass a store that really is a Shape; it is
// used only to reach Shape's own signals and its child() accessor.
Shape &shape(const std::shared_ptr<DataStore> &store)
{
    return static_cast<Shape &>(*store);
}

} // namespace

// Qt Test runs initTestCase once and then each private slot, feeding data-driven slots one row at
// a time from their _data twin. Every test builds its own Fixture, so stores and stacks do not
// carry over between tests.
class DataStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProcess(); }
    void assign_data();
    void assign();
    void notificationOrder();
    void sameSubmodelAgainNotifiesAndRecords();
    void cyclicSubmodelIsRefused_data();
    void cyclicSubmodelIsRefused();
    void serializeAndReadBack();
    void wrongModelTypeLeavesTheStore();
    void readingSkipsUnknownKeysAndDefaultsInvalidValues();
    void keyPathOf();
    void undoExclusion();
    void lookupErrors();
    void blobHoldsBytes();
};

// Each row gives a Shape property, a start value set first, the value then assigned, the value
// expected back, whether a change signal and undo step are expected, and the exact warning text
// (empty for none). The rows fix the bounds used below: ratio is clamped to 0..1, and width to
// points(1)..points(72).
void DataStoreTest::assign_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("warning");

    // A null int variant still counts as an int, so it becomes 0 without a warning and is still a
    // change from 5.
    QTest::newRow("null of the type gives the default")
            << "count" << QVariant(5) << QVariant(QVariant::Int) << QVariant(0) << true << "";
    QTest::newRow("null text is kept")
            << "name" << QVariant("x") << QVariant(QString()) << QVariant(QString()) << true << "";
    // An invalid variant has no text, which is why the expected warning ends with "-> " and
    // nothing after it.
    QTest::newRow("invalid gives the default with a warning")
            << "count" << QVariant(5) << QVariant() << QVariant(0) << true
            << "Provided QVariant is of the wrong type: count = 5 -> ";
    // Rounding, not truncation: 2.7 must read back as 3, not 2.
    QTest::newRow("2.7 to an int rounds")
            << "count" << QVariant(0) << QVariant(2.7) << QVariant(3) << true << "";
    QTest::newRow("number text to an int")
            << "count" << QVariant(0) << QVariant("12") << QVariant(12) << true << "";
    // Unparsable text falls back to 0.5 and warns with both the old and the offered value.
    QTest::newRow("text that is no number")
            << "ratio" << QVariant(0.25) << QVariant("abc") << QVariant(0.5) << true
            << "Provided QVariant is of the wrong type: ratio = 0.25 -> abc";
    // Assigning the value already held emits nothing and pushes no undo command.
    QTest::newRow("equal value") << "ratio" << QVariant(0.25) << QVariant(0.25) << QVariant(0.25) << false
                                 << "";
    QTest::newRow("below the minimum")
            << "ratio" << QVariant(0.25) << QVariant(-3.0) << QVariant(0.0) << true << "";
    QTest::newRow("above the maximum")
            << "ratio" << QVariant(0.25) << QVariant(7) << QVariant(1.0) << true << "";
    QTest::newRow("text is not clamped")
            << "name" << QVariant("a") << QVariant("zzz") << QVariant("zzz") << true << "";
    QTest::newRow("length above the maximum")
            << "width" << points(10) << points(100) << points(72) << true << "";
    // A value below the minimum is raised to points(1), keeping the stored length type.
    QTest::newRow("length below the minimum")
            << "width" << points(10)
            << QVariant::fromValue(toolbox::paper::fromNumber<toolbox::paper::universal_t>(0.1, 1))
            << points(1) << true << "";
    QTest::newRow("length within the bounds")
            << "width" << points(10) << points(50) << points(50) << true << "";
    const auto multi = [](double value, int unit) {
        return QVariant::fromValue(toolbox::paper::fromNumber<toolbox::paper::multi_t>(value, unit));
    };
    // A length of the other type is converted to universal_t with the same number and unit, here 5
    // in unit 1.
    QTest::newRow("length of the other kind within the bounds")
            << "width" << points(10) << multi(5, 1)
            << QVariant::fromValue(toolbox::paper::fromNumber<toolbox::paper::universal_t>(5, 1)) << true
            << "";
    QTest::newRow("length of the other kind above the maximum")
            << "width" << points(10) << multi(100, 0) << points(72) << true << "";
    // After conversion multi(10, 0) equals the current points(10), so it counts as no change.
    QTest::newRow("equal length of the other kind")
            << "width" << points(10) << multi(10, 0) << points(10) << false << "";
    // A default-constructed universal_t skips clamping and is stored as given, yet still counts as
    // a change.
    QTest::newRow("unknown length is not clamped")
            << "width" << points(10) << QVariant::fromValue(toolbox::paper::universal_t())
            << QVariant::fromValue(toolbox::paper::universal_t()) << true << "";
}

void DataStoreTest::assign()
{
    QFETCH(QString, property);
    QFETCH(QVariant, start);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(bool, changed);
    QFETCH(QString, warning);

    Fixture f;
    // The start value is set before the command count is taken and the events are cleared, so only
    // the second assignment is measured.
    f.root().setDataProperty(property, start);
    const int commands = f.stack->count();
    events().clear();
    QSignalSpy spy(&f.root(), &DataStore::dataPropertyChanged);

    f.root().setDataProperty(property, value);

    // QVariant equality may convert between types, so the type and nullness are checked separately
    // to catch, for example, a double 0.0 where an int 0 is expected.
    QCOMPARE(f.root().dataProperty(property), expected);
    QCOMPARE(f.root().dataProperty(property).userType(), expected.userType());
    QCOMPARE(f.root().dataProperty(property).isNull(), expected.isNull());
    QCOMPARE(spy.count(), changed ? 1 : 0);
    QCOMPARE(f.stack->count(), commands + (changed ? 1 : 0));
    if (warning.isEmpty()) {
        QVERIFY(events().empty());
    } else {
        QCOMPARE(events().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(events().front().message), warning);
        // A conversion warning carries the message as its details too, and is flagged to be shown.
        QCOMPARE(events().front().details, events().front().message);
        QCOMPARE(events().front().flags, toolbox::error::shownWarning);
    }
}

// Checks the signal order when a submodel changes: the child's generic and specific signals fire
// first, then the root's modelChanged, and the child's own modelChanged last.
void DataStoreTest::notificationOrder()
{
    Fixture f;
    const std::shared_ptr<DataStore> child = f.shape();
    f.root().setDataProperty("child", variantFromSubmodel(child));
    QStringList order;
    connect(child.get(), &DataStore::dataPropertyChanged,
            [&](DataStore *, const QString &name) { order << "child dataPropertyChanged " + name; });
    connect(&shape(child), &Shape::ratioChanged, [&] { order << "child ratioChanged"; });
    connect(child.get(), &DataStore::modelChanged, [&] { order << "child modelChanged"; });
    connect(&f.root(), &DataStore::modelChanged, [&] { order << "root modelChanged"; });

    child->setDataProperty("ratio", 0.75);

    QCOMPARE(order, QStringList({ "child dataPropertyChanged ratio", "child ratioChanged",
                                  "root modelChanged", "child modelChanged" }));
}

// Setting the same submodel again is not treated as a no-op: it emits childChanged and records a
// step. The child must still list the root only once among its masters.
void DataStoreTest::sameSubmodelAgainNotifiesAndRecords()
{
    Fixture f;
    const QVariant child = variantFromSubmodel(f.shape());
    f.root().setDataProperty("child", child);
    QSignalSpy spy(&shape(f.document.model()), &Shape::childChanged);
    const int commands = f.stack->count();

    f.root().setDataProperty("child", child);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.stack->count(), commands + 1);
    QCOMPARE(submodelFromVariant(child)->masterModels(), std::set<DataStore *>({ &f.root() }));
}

void DataStoreTest::cyclicSubmodelIsRefused_data()
{
    // With depth 2 the chain is root, s1, s2, and s2 tries to take the root as its child; with
    // depth 0 the root tries to take itself.
    QTest::addColumn<int>("depth"); // how far below the root the store that would hold it lies
    QTest::newRow("the root as its own child") << 0;
    QTest::newRow("the root as its child's child") << 1;
    QTest::newRow("the root as its grandchild's child") << 2;
}

void DataStoreTest::cyclicSubmodelIsRefused()
{
    QFETCH(int, depth);
    Fixture f;
    std::vector<std::shared_ptr<DataStore>> chain { f.document.model() };
    for (int i = 0; i < depth; ++i) {
        chain.push_back(f.shape());
        // Each new shape becomes the child of the previous link, so chain.back() is the lowest
        // store.
        chain.at(i)->setDataProperty("child", variantFromSubmodel(chain.back()));
    }
    DataStore &lowest = *chain.back();
    // Remembered so the test can show that the refused assignment left the old child, or none, in
    // place.
    DataStore *const heldBefore = storeIn(lowest.dataProperty("child"));
    const int commands = f.stack->count();
    QSignalSpy changed(&lowest, &DataStore::dataPropertyChanged);

    try {
        lowest.setDataProperty("child", variantFromSubmodel(f.document.model()));
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "A model can not hold itself or a model that holds it.");
        // The refusal is a toolbox exception flagged to be shown, with nothing changed: no signal,
        // no undo step, and the root gains no master.
        QCOMPARE(e.flag, toolbox::error::show);
    }

    QCOMPARE(storeIn(lowest.dataProperty("child")), heldBefore);
    QVERIFY(f.root().masterModels().empty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.stack->count(), commands);
    // The chain links must survive the refusal: a change in the lowest store still reaches the
    // root's modelChanged exactly once.
    QSignalSpy rootChanged(&f.root(), &DataStore::modelChanged);
    lowest.setDataProperty("count", 1);
    QCOMPARE(rootChanged.count(), 1);
}

void DataStoreTest::serializeAndReadBack()
{
    Fixture f;
    const std::shared_ptr<DataStore> child = f.shape();
    const std::shared_ptr<DataStore> grandchild = f.shape();
    f.root().setDataProperty("child", variantFromSubmodel(child));
    child->setDataProperty("child", variantFromSubmodel(grandchild));
    f.root().setDataProperty("count", 4);
    child->setDataProperty("name", "inner");
    grandchild->setDataProperty("width", points(30));
    // Giving enabled the undoable flag alone drops flagSerialized, which is why enabled is missing
    // from the serialized keys below.
    f.root().setDataPropertyFlags("enabled", DataStore::flagUndoable);

    const QVariantMap map = f.root().serialize();

    // QVariantMap keys come out sorted. model_type is added by serialize, and the grandchild's
    // empty child is written as an invalid variant.
    QCOMPARE(map.keys(), QStringList({ "child", "count", "model_type", "name", "ratio", "width" }));
    QCOMPARE(map.value("model_type"), QVariant("fixtures::Shape"));
    QCOMPARE(map.value("child").toMap().value("child").toMap().value("width"), points(30));
    QVERIFY(!map.value("child").toMap().value("child").toMap().value("child").isValid());

    Fixture other;
    // The target must exclude enabled in the same way, or its extra key would break the equality
    // check.
    other.root().setDataPropertyFlags("enabled", DataStore::flagUndoable);
    const int commands = other.stack->count();
    // Reading with false pushes no undo commands and leaves isDeserializing false afterwards. The
    // child that is read back must have the target root as its only master.
    other.root().deserialize(map, false);
    QCOMPARE(other.root().serialize(), map);
    QCOMPARE(other.stack->count(), commands);
    QVERIFY(!other.root().isDeserializing());
    DataStore *readChild = shape(other.document.model()).child();
    QVERIFY(readChild);
    QCOMPARE(readChild->masterModels(), std::set<DataStore *>({ &other.root() }));

    QVariantMap withoutChild = map;
    // An invalid child value clears the submodel held before.
    withoutChild.insert("child", QVariant());
    other.root().deserialize(withoutChild, false);
    QVERIFY(!shape(other.document.model()).child());
}

void DataStoreTest::wrongModelTypeLeavesTheStore()
{
    Fixture f;
    f.root().setDataProperty("count", 7);
    QVariantMap map = f.root().serialize();
    map.insert("model_type", "fixtures::Other");
    map.insert("count", 9);
    try {
        // Passing true asks for a reset, yet the model_type check fails before anything is
        // applied. count stays 7 rather than taking the 9 from the map, and isDeserializing is
        // cleared even on this failure.
        f.root().deserialize(map, true);
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "Can not convert models while reading, this should be handled by version "
                                    "upgrader. Expected model 'fixtures::Shape', got 'fixtures::Other'");
        QCOMPARE(e.flag, toolbox::error::show);
    }
    QCOMPARE(f.root().dataProperty("count"), QVariant(7));
    QVERIFY(!f.root().isDeserializing());
}

void DataStoreTest::readingSkipsUnknownKeysAndDefaultsInvalidValues()
{
    Fixture f;
    f.root().setDataProperty("count", 7);
    f.root().setDataProperty("name", "kept");
    // Without a reset, unknown keys are skipped, an invalid value gives the default (count 0), and
    // keys missing from the map keep their current value.
    f.root().deserialize({ { "count", QVariant() }, { "unknown", 3 }, { "ratio", 0.125 } }, false);
    QCOMPARE(f.root().dataProperty("count"), QVariant(0));
    QCOMPARE(f.root().dataProperty("name"), QVariant("kept"));
    QCOMPARE(f.root().dataProperty("ratio"), QVariant(0.125));

    // With a reset, a property missing from the map returns to its default: name becomes
    // "unnamed".
    f.root().deserialize({ { "ratio", 0.25 } }, true);
    QCOMPARE(f.root().dataProperty("name"), QVariant("unnamed"));
}

void DataStoreTest::keyPathOf()
{
    Fixture f;
    const std::shared_ptr<DataStore> child = f.shape();
    f.root().setDataProperty("child", variantFromSubmodel(child));
    using Path = std::pair<DataStore *, QString>;
    // A key path is resolved to the topmost store plus a dotted path through the submodel
    // properties. An empty name yields the path of the store itself, and for the root that is the
    // root with an empty path.
    QCOMPARE(child->keyPathOf("ratio"), Path(&f.root(), "child.ratio"));
    QCOMPARE(child->keyPathOf(QString()), Path(&f.root(), "child"));
    QCOMPARE(f.root().keyPathOf(QString()), Path(&f.root(), ""));
    QCOMPARE(f.root().keyPathOf("count"), Path(&f.root(), "count"));
    QCOMPARE(child->master(), &f.root());
}

void DataStoreTest::undoExclusion()
{
    Fixture f;
    const std::shared_ptr<DataStore> child = f.shape();
    const std::shared_ptr<DataStore> grandchild = f.shape();
    f.root().setDataProperty("child", variantFromSubmodel(child));
    child->setDataProperty("child", variantFromSubmodel(grandchild));
    QVERIFY(!f.root().isUndoExcluded());
    QVERIFY(!grandchild->isUndoExcluded());

    // Setting child's flags to flagSerialized alone drops flagUndoable. This makes every store
    // below that property undo-excluded, including a shape attached later inside the grandchild.
    f.root().setDataPropertyFlags("child", DataStore::flagSerialized);
    const int commands = f.stack->count();
    QVERIFY(child->isUndoExcluded());
    QVERIFY(grandchild->isUndoExcluded());
    grandchild->setDataProperty("count", 3);
    grandchild->setDataProperty("child", variantFromSubmodel(f.shape()));
    child->setDataProperty("count", 4);
    // Excluded stores still take the new values, but push no commands; the root's own properties
    // keep recording.
    QCOMPARE(f.stack->count(), commands);
    QCOMPARE(grandchild->dataProperty("count"), QVariant(3));

    f.root().setDataProperty("count", 5);
    QCOMPARE(f.stack->count(), commands + 1);
}

void DataStoreTest::lookupErrors()
{
    Fixture f;
    // The macro confirms the throw, and the try block below repeats it to read the message.
    QVERIFY_EXCEPTION_THROWN(Twice(), std::runtime_error);
    try {
        Twice twice;
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString(e.what()), "Data property a is being registered for the second time.");
    }
    try {
        // Unknown names raise different exceptions: assigning one or setting its merge mode throws
        // std::runtime_error, while reading one throws a toolbox exception with flag 0.
        f.root().setDataProperty("nope", 1);
        QFAIL("no exception");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString(e.what()), "Can not assign property nope since it has never been registered.");
    }
    try {
        f.root().dataProperty("nope");
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "Data property not found: nope");
        QCOMPARE(int(e.flag), 0);
    }
    try {
        f.root().setDataPropertyMergeMode("nope", 1);
        QFAIL("no exception");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString(e.what()), "Data property nope has not been registered.");
    }
}

void DataStoreTest::blobHoldsBytes()
{
    Fixture f;
    // The Blob is made by class name through the document's createStore, so it is registered like
    // any other store.
    const std::shared_ptr<DataStore> store = f.document.createStore("toolbox::qt::model::Blob");
    auto &blob = static_cast<Blob &>(*store);
    QSignalSpy spy(&blob, &Blob::dataChanged);
    const int commands = f.stack->count();

    blob.setData("bytes");
    // The repeated equal bytes record no second step and emit no second dataChanged.
    blob.setData("bytes");

    QCOMPARE(blob.data(), QByteArray("bytes"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.stack->count(), commands + 1);
    QCOMPARE(blob.serialize().value("data"), QVariant(QByteArray("bytes")));
    // Undo returns the blob to an empty QByteArray and emits dataChanged again, giving two in
    // total.
    f.stack->undo();
    QCOMPARE(blob.data(), QByteArray());
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(DataStoreTest)
#include "tst_datastore.moc"
