/*
 * Tests Document: writing through IDocumentWriter, and reading through IDocumentReader, which
 * replaces the root and the timeline as one undoable "Document loading" macro. Also covered are
 * type checks, root replacement and its undo, running without an undo stack, createStore failures,
 * the store registry keyed by address, store handlers and reset. MapStorage acts as both reader
 * and writer, so a test can serialize, edit the map and read it back. Each test builds its own
 * Fixture or Document.
 */
#include "fixtures.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/animation/timeline.h"
#include "toolbox/qt/model/idocumentreader.h"
#include "toolbox/qt/model/idocumentwriter.h"
#include "toolbox/qt/model/istorehandler.h"

#include <QtTest>

using namespace fixtures;

namespace {

// Keeps the last map written, and reads it back.
class MapStorage : public IDocumentReader, public IDocumentWriter
{
public:
    // Returns a copy of the last map written, so edits made to map after writing are what the next
    // read sees.
    QVariantMap read() override { return map; }
    void write(const QVariantMap &written, const QVariant &writtenOption) override
    {
        map = written;
        option = writtenOption;
    }
    QVariantMap map;
    QVariant option;
};

// Records each handled store's raw address in call order; the addresses are only compared, never
// dereferenced.
class Collector : public IStoreHandler
{
public:
    void handle(std::shared_ptr<DataStore> store) override { stores.push_back(store.get()); }
    std::vector<DataStore *> stores;
};

// A store class that the document cannot make: no invokable constructor.
class Unmakeable : public DataStore
{
    Q_OBJECT
public:
    Unmakeable() : DataStore(nullptr) { }
};

// Destroys a store without freeing its memory, so the next store can be made at the same address.
void destroyInPlace(DataStore *store)
{
    // Only the destructor runs. The memory is a stack buffer in
    // deadEntryIsReplacedAtTheSameAddress, so it must not be deleted.
    store->~DataStore();
}

} // namespace

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpProcess();
        // Without this registration, "Unmakeable" would fail as an unknown class rather than at
        // construction.
        qRegisterMetaType<Unmakeable *>();
    }
    void roundTripIntoASecondDocument();
    void mapWithoutAnimationsKeepsTheTimeline();
    void typeMismatchChangesNothing();
    void failedLoadClosesItsMacro();
    void replacingTheRootIsOneUndoStep();
    void withoutUndoStackNothingIsRecorded();
    void createStoreErrors_data();
    void createStoreErrors();
    void registryFollowsTheStores();
    void deadEntryIsReplacedAtTheSameAddress();
    void storeHandlersGetEverySubmodel();
    void resetIsOneUndoStepOnlyWhileRecording_data();
    void resetIsOneUndoStepOnlyWhileRecording();
};

void DocumentTest::roundTripIntoASecondDocument()
{
    Fixture f;
    const std::shared_ptr<DataStore> child = f.shape();
    f.root().setDataProperty("child", variantFromSubmodel(child));
    child->setDataProperty("name", "inner");
    f.root().setDataProperty("width", points(12));
    auto storage = std::make_shared<MapStorage>();
    QSignalSpy serialized(&f.document, &Document::documentSerialized);

    f.document.serialize(storage, "option");

    QCOMPARE(serialized.count(), 1);
    QCOMPARE(storage->option, QVariant("option"));
    // The written map holds the document type, version 3, the root's own serialization and a
    // timeline under animations.
    QCOMPARE(storage->map.value("type"), QVariant("toolbox::qt::model::Document"));
    QCOMPARE(storage->map.value("version"), QVariant(3));
    QCOMPARE(storage->map.value("root"), QVariant(f.root().serialize()));
    QCOMPARE(storage->map.value("animations").toMap().value("model_type"),
             QVariant("toolbox::qt::model::animation::Timeline"));
    // Raising the version to 99 must not stop the read below.
    storage->map.insert("version", 99);

    Fixture second;
    const std::shared_ptr<DataStore> oldRoot = second.document.model();
    const std::shared_ptr<animation::Timeline> oldTimeline = second.document.timeline();
    QSignalSpy deserialized(&second.document, &Document::documentDeserialized);
    second.document.deserialize(storage);

    QCOMPARE(deserialized.count(), 1);
    QVERIFY(second.document.model() != oldRoot);
    QVERIFY(second.document.timeline() != oldTimeline);
    QCOMPARE(second.root().serialize(), f.root().serialize());
    // Loading pushes one macro with two children, for the root and the timeline; undoing it
    // restores both old objects.
    QCOMPARE(second.stack->count(), 1);
    QCOMPARE(second.stack->command(0)->text(), "Document loading");
    QCOMPARE(second.stack->command(0)->childCount(), 2);
    second.stack->undo();
    QCOMPARE(second.document.model(), oldRoot);
    QCOMPARE(second.document.timeline(), oldTimeline);
}

void DocumentTest::mapWithoutAnimationsKeepsTheTimeline()
{
    Fixture f;
    auto storage = std::make_shared<MapStorage>();
    f.document.serialize(storage, QVariant());
    // Without an animations key the current timeline stays, since the same shared pointer is
    // compared.
    storage->map.remove("animations");
    const std::shared_ptr<animation::Timeline> timeline = f.document.timeline();
    f.document.deserialize(storage);
    QCOMPARE(f.document.timeline(), timeline);
}

void DocumentTest::typeMismatchChangesNothing()
{
    Fixture f;
    auto storage = std::make_shared<MapStorage>();
    f.document.serialize(storage, QVariant());
    storage->map.insert("type", "OtherDocument");
    const std::shared_ptr<DataStore> root = f.document.model();
    try {
        f.document.deserialize(storage);
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        // The type is checked before any step is pushed: the root is unchanged and the stack stays
        // empty.
        QCOMPARE(QString(e.what()), "Document loading failed due to type mismatch, loading "
                                    "'toolbox::qt::model::Document' with data from 'OtherDocument'");
        QCOMPARE(int(e.flag), 0);
    }
    QCOMPARE(f.document.model(), root);
    QCOMPARE(f.stack->count(), 0);
}

void DocumentTest::failedLoadClosesItsMacro()
{
    Fixture f;
    auto storage = std::make_shared<MapStorage>();
    f.document.serialize(storage, QVariant());
    QVariantMap animations = storage->map.value("animations").toMap();
    // An animation item lacking a type makes deserialize throw partway through the load.
    animations.insert("items", QVariantList({ QVariantMap({ { "name", "typeless" } }) }));
    storage->map.insert("animations", animations);
    QVERIFY_EXCEPTION_THROWN(f.document.deserialize(storage), toolbox::error::exception);
    // The failed load still leaves a step, and the later change lands as a separate second
    // command, showing that the loading macro was closed.
    QVERIFY(f.stack->canUndo());
    f.root().setDataProperty("count", 1);
    QCOMPARE(f.stack->count(), 2);
}

void DocumentTest::replacingTheRootIsOneUndoStep()
{
    Fixture f;
    const std::shared_ptr<DataStore> first = f.document.model();
    QSignalSpy objectChanged(&f.document, &Document::modelObjectChanged);
    QSignalSpy documentChanged(&f.document, &Document::documentChanged);
    // Setting the current root again emits no signals and records nothing.
    f.document.setModel(first);
    QCOMPARE(objectChanged.count(), 0);
    QCOMPARE(documentChanged.count(), 0);

    const std::shared_ptr<DataStore> second = f.shape();
    f.document.setModel(second);
    QCOMPARE(f.stack->count(), 1);
    // Root replacement records one command with empty text, and the model Qt property follows the
    // new root.
    QCOMPARE(f.stack->command(0)->text(), QString());
    QCOMPARE(f.document.property("model").value<DataStore *>(), second.get());

    f.stack->undo();
    QCOMPARE(f.document.model(), first);
    // Undo emits both signals again and keeps the command on the stack for redo.
    QCOMPARE(objectChanged.count(), 2);
    QCOMPARE(documentChanged.count(), 2);
    QCOMPARE(f.stack->count(), 1);
    f.stack->redo();
    QCOMPARE(f.document.model(), second);
    first->setDataProperty("count", 1);
    // The count of 3 covers the set, undo and redo, so a change on the replaced root must not add
    // a documentChanged.
    QCOMPARE(documentChanged.count(), 3);

    try {
        f.document.setModel(nullptr);
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "Document root object can not be null.");
    }
}

void DocumentTest::withoutUndoStackNothingIsRecorded()
{
    // With a null undo stack nothing is recorded, beginMacro throws std::runtime_error, and reset
    // still restores the defaults.
    Document document(std::make_shared<Version>(), {}, UndoStackPtr());
    document.setModel(document.createStore("fixtures::Shape"));
    document.setModel(document.createStore("fixtures::Shape"));
    document.model()->setDataProperty("count", 2);
    QVERIFY(!document.isUndoEnabled());
    try {
        document.beginMacro("group");
        QFAIL("no exception");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString(e.what()), "Can not group undo stack while undo stacking is disabled.");
    }
    document.reset();
    QCOMPARE(document.model()->dataProperty("count"), QVariant(0));
}

void DocumentTest::createStoreErrors_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("error");
    // A typeId of 0 means createStore is called by class name; the unknown-class message names the
    // pointer type.
    QTest::newRow("unknown class") << "fixtures::Nope" << 0
                                   << "fixtures::Nope* is unknown to the meta system.";
    // QMetaType::Int has no QMetaObject, so this row uses the type-id overload.
    QTest::newRow("no meta object") << "" << int(QMetaType::Int)
                                    << "Can not retrieve QMetaObject for given type.";
    QTest::newRow("no document constructor") << "Unmakeable" << 0 << "Object construction failed.";
}

void DocumentTest::createStoreErrors()
{
    QFETCH(QString, className);
    QFETCH(int, typeId);
    QFETCH(QString, error);
    Fixture f;
    try {
        if (typeId)
            f.document.createStore(typeId);
        else
            f.document.createStore(className);
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), error);
        QCOMPARE(e.flag, toolbox::error::show);
    }
}

void DocumentTest::registryFollowsTheStores()
{
    Fixture f;
    const std::size_t before = f.document.storeCount();
    // Making a store registers it. Releasing the last owner removes the entry, so findStore then
    // returns null and the count drops back.
    std::shared_ptr<DataStore> store = f.shape();
    DataStore *address = store.get();
    QCOMPARE(f.document.storeCount(), before + 1);
    QCOMPARE(f.document.findStore(address), store);
    QCOMPARE(store->sharedFromDocument(), store);
    store.reset();
    QVERIFY(!f.document.findStore(address));
    QCOMPARE(f.document.storeCount(), before);
}

void DocumentTest::deadEntryIsReplacedAtTheSameAddress()
{
    Fixture f;
    alignas(Shape) unsigned char memory[sizeof(Shape)];
    // Placement new puts the store into the stack buffer, and destroyInPlace ends it without
    // freeing the memory.
    std::shared_ptr<DataStore> first(new (memory) Shape(&f.document), destroyInPlace);
    f.document.registerStore(first);
    // The document misses the end of the first store.
    QObject::disconnect(first.get(), &QObject::destroyed, &f.document, nullptr);
    first.reset();

    // The second store has the same address as the dead entry left above; registering it must
    // replace that entry rather than fail.
    std::shared_ptr<DataStore> second(new (memory) Shape(&f.document), destroyInPlace);
    f.document.registerStore(second);
    QCOMPARE(f.document.findStore(second.get()), second);
    second.reset();
    // The second store stays connected to destroyed, so releasing it removes its entry.
    QVERIFY(!f.document.findStore(reinterpret_cast<DataStore *>(memory)));
}

void DocumentTest::storeHandlersGetEverySubmodel()
{
    auto collector = std::make_shared<Collector>();
    Document document(std::make_shared<Version>(), { collector }, UndoStackPtr());
    document.setModel(document.createStore("fixtures::Shape"));
    const std::shared_ptr<DataStore> child = document.createStore("fixtures::Shape");
    const std::shared_ptr<DataStore> grandchild = document.createStore("fixtures::Shape");
    document.model()->setDataProperty("child", variantFromSubmodel(child));
    child->setDataProperty("child", variantFromSubmodel(grandchild));

    // Only submodels are handed to the handlers, not the root. The sorted expected list means they
    // are visited in ascending address order.
    document.runStoreHandlers();

    std::vector<DataStore *> expected = { child.get(), grandchild.get() };
    std::sort(expected.begin(), expected.end());
    QCOMPARE(collector->stores, expected);
}

void DocumentTest::resetIsOneUndoStepOnlyWhileRecording_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("recording") << true << QStringList({ "Reset" });
    QTest::newRow("not recording") << false << QStringList();
}

void DocumentTest::resetIsOneUndoStepOnlyWhileRecording()
{
    QFETCH(bool, recording);
    QFETCH(QStringList, steps);
    Fixture f;
    f.root().setDataProperty("count", 4);
    f.root().setDataProperty("name", "changed");
    const int commands = f.stack->count();
    // Reset restores defaults either way. When recording is on it pushes one "Reset" command with
    // one child per changed property (count and name); when it is off it pushes nothing.
    f.document.setUndoEnabled(recording);

    f.document.reset();

    QCOMPARE(f.root().dataProperty("count"), QVariant(0));
    QCOMPARE(f.root().dataProperty("name"), QVariant("unnamed"));
    QStringList pushed;
    for (int i = commands; i < f.stack->count(); ++i)
        pushed << f.stack->command(i)->text();
    QCOMPARE(pushed, steps);
    if (recording)
        QCOMPARE(f.stack->command(commands)->childCount(), 2);
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
