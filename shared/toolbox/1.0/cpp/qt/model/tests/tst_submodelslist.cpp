/*
 * Checks how a sub-models list places, replaces, erases and resets items, and how each of these
 * shows up on the document's undo stack. It also checks serialization round trips, the key path of
 * an item, and the refusal of any item that would make the list its own master. FaultyList throws
 * from, or turns undo recording on inside, the hook that runs during insertion. With it, the tests
 * verify that the list's own undo macro is closed after a failure while a macro opened by the
 * caller stays open.
 */
#include "fixtures.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/accesspoint.h"

#include <QtTest>

#include <limits>

using namespace fixtures;

namespace {

// Throws from its insertion hook, and may switch undo recording on from there.
class FaultyList : public SubmodelsList
{
public:
    explicit FaultyList(Document *doc) : SubmodelsList(doc) { }
    // Runs while appendItem inserts: throwing here checks that the list still closes its macro,
    // and turning recording on checks that the caller's macro is left alone.
    void itemAdded(std::shared_ptr<DataStore>) override
    {
        if (enableUndo)
            document()->setUndoEnabled(true);
        if (fail)
            throw std::runtime_error("hook failed");
    }
    // True by default; tests clear it to get past the insertion.
    bool fail = true;
    bool enableUndo = false;
};

// Collects each item's name in list order, so orders can be compared as a string list.
QStringList names(SubmodelsList &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->dataProperty("name").toString();
    return result;
}

// A fresh fixture shape with its name set, so items can be told apart after moves.
std::shared_ptr<DataStore> named(Fixture &f, const QString &name)
{
    std::shared_ptr<DataStore> store = f.shape();
    store->setDataProperty("name", name);
    return store;
}

} // namespace

class SubmodelsListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProcess(); }
    void insertPositions_data();
    void insertPositions();
    void appendIsOneUndoStep();
    void countIndexOfEraseAndMasters();
    void sameListChangesNothing();
    void indexOutsideTheList();
    void readBack();
    void itemWithoutModelTypeChangesNothing();
    void keyOfAnItem();
    void resetEmpties();
    void cyclicItemIsRefused_data();
    void cyclicItemIsRefused();
    void macroClosedWhenTheInsertionThrows();
    void macroOfTheCallerStaysOpen();
};

void SubmodelsListTest::insertPositions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // The index means 'insert after this item': -1 and below put the new item first, 0 puts it
    // after the first item, and the last index or anything past it appends; e.g. 2 with three
    // items appends.
    QTest::newRow("-1 puts it first") << -1 << QStringList({ "new", "a", "b", "c" });
    QTest::newRow("below -1 puts it first") << -5 << QStringList({ "new", "a", "b", "c" });
    QTest::newRow("0 puts it second") << 0 << QStringList({ "a", "new", "b", "c" });
    QTest::newRow("the last index puts it last") << 2 << QStringList({ "a", "b", "c", "new" });
    QTest::newRow("past the end puts it last") << 10 << QStringList({ "a", "b", "c", "new" });
    // Even the largest int must append.
    QTest::newRow("the largest int puts it last")
            << std::numeric_limits<int>::max() << QStringList({ "a", "b", "c", "new" });
}

void SubmodelsListTest::insertPositions()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    for (const char *name : { "a", "b", "c" })
        list->appendItem(named(f, name));
    QVERIFY(list->insertItem(index, named(f, "new")));
    QCOMPARE(names(*list), expected);
}

void SubmodelsListTest::appendIsOneUndoStep()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    QSignalSpy spy(list.get(), &SubmodelsList::itemsChanged);
    // Commands already pushed by the fixture are counted, so only the new ones are checked.
    const int commands = f.stack->count();

    // Appending by class name must push one 'New element' macro holding a single 'Change items'
    // command and emit itemsChanged once.
    QVERIFY(list->append("fixtures::Shape"));

    QCOMPARE(spy.count(), 1);
    QCOMPARE(list->items().size(), 1);
    QCOMPARE(f.stack->count(), commands + 1);
    const QUndoCommand *macro = f.stack->command(commands);
    QCOMPARE(macro->text(), "New element");
    QCOMPARE(macro->childCount(), 1);
    QCOMPARE(macro->child(0)->text(), "Change items");
    // Undo removes the item and redo brings it back.
    f.stack->undo();
    QCOMPARE(list->count(), 0);
    QVERIFY(list->items().isEmpty());
    f.stack->redo();
    QCOMPARE(list->count(), 1);
}

void SubmodelsListTest::countIndexOfEraseAndMasters()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    list->append("fixtures::Shape");
    list->append("fixtures::Shape");
    const std::shared_ptr<DataStore> first = list->item(0);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->indexOf(list->item(1).get()), 1);
    // A store that isn't in the list gives -1.
    QCOMPARE(list->indexOf(f.shape().get()), -1);
    // Adding an item records the list as its master; erasing it removes that link.
    QCOMPARE(first->masterModels(), std::set<DataStore *>({ list.get() }));

    list->erase(0);
    // An index past the end is expected to erase nothing.
    list->erase(5);
    QCOMPARE(list->count(), 1);
    QVERIFY(first->masterModels().empty());
}

void SubmodelsListTest::sameListChangesNothing()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    list->append("fixtures::Shape");
    QSignalSpy spy(list.get(), &DataStore::dataPropertyChanged);
    const int commands = f.stack->count();
    // Setting the same items again must emit no change and push no command.
    list->setItemsList(QVariantList({ variantFromSubmodel(list->item(0)) }));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.stack->count(), commands);
}

void SubmodelsListTest::indexOutsideTheList()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    list->append("fixtures::Shape");
    const int commands = f.stack->count();
    // Out-of-range item and replaceItem calls return null or false and push nothing; canUndo still
    // holds from the earlier append.
    QVERIFY(!list->item(1));
    QVERIFY(!list->item(-1));
    QVERIFY(!list->replaceItem(1, f.shape()));
    QVERIFY(!list->replaceItem(-1, f.shape()));
    QCOMPARE(f.stack->count(), commands);
    QVERIFY(f.stack->canUndo());
    QVERIFY(!access_point::at(list.get(), "items[1]").value().isValid());
    QCOMPARE(access_point::at(list.get(), "items[0]").value(), variantFromSubmodel(list->item(0)));

    const std::shared_ptr<DataStore> replacement = named(f, "replaced");
    QVERIFY(list->replaceItem(0, replacement));
    QCOMPARE(names(*list), QStringList({ "replaced" }));
    // A replace within range pushes a command titled 'Replace element'.
    QCOMPARE(f.stack->command(f.stack->count() - 1)->text(), "Replace element");
}

void SubmodelsListTest::readBack()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    list->appendItem(named(f, "one"));
    list->appendItem(named(f, "two"));
    // A nested child makes the round trip cover a sub-model inside an item.
    list->item(1)->setDataProperty("child", variantFromSubmodel(named(f, "inner")));
    const QVariantMap map = list->serialize();
    QCOMPARE(map.value("items").toList().size(), 2);
    QCOMPARE(map.value("items").toList().at(1).toMap().value("child").toMap().value("name"),
             QVariant("inner"));

    const std::shared_ptr<SubmodelsList> empty = f.list();
    // Deserializing into an empty list recreates the items and makes the list their master.
    empty->deserialize(map, false);
    QCOMPARE(empty->serialize(), map);
    QCOMPARE(empty->item(0)->masterModels(), std::set<DataStore *>({ empty.get() }));

    // A list already holding two items of the same type keeps those objects: deserializing only
    // rewrites their properties and pushes no command.
    const std::shared_ptr<SubmodelsList> sameShape = f.list();
    sameShape->appendItem(f.shape());
    sameShape->appendItem(f.shape());
    const QList<QObject *> before = sameShape->items();
    const int commands = f.stack->count();
    sameShape->deserialize(map, false);
    QCOMPARE(sameShape->items(), before);
    QCOMPARE(sameShape->serialize(), map);
    QCOMPARE(f.stack->count(), commands);
}

void SubmodelsListTest::itemWithoutModelTypeChangesNothing()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    list->appendItem(named(f, "kept"));
    QVariantMap map = list->serialize();
    QVariantList items = map.value("items").toList();
    // One item map without a model-type entry makes the whole deserialize throw with the show
    // flag, and the list keeps its old items.
    items.append(QVariantMap({ { "name", "typeless" } }));
    map.insert("items", items);
    try {
        list->deserialize(map, false);
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "Every item of sub-models list must have proper model type entry.");
        QCOMPARE(e.flag, toolbox::error::show);
    }
    QCOMPARE(names(*list), QStringList({ "kept" }));
}

void SubmodelsListTest::keyOfAnItem()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    for (int i = 0; i < 3; ++i)
        list->append("fixtures::Shape");
    // keyPathOf climbs from item 2 to the list and gives the path relative to it, with the index
    // in brackets.
    const std::pair<DataStore *, QString> path = list->item(2)->keyPathOf("ratio");
    QCOMPARE(path.first, list.get());
    QCOMPARE(path.second, "items[2].ratio");
}

void SubmodelsListTest::resetEmpties()
{
    Fixture f;
    const std::shared_ptr<SubmodelsList> list = f.list();
    list->append("fixtures::Shape");
    const int commands = f.stack->count();
    // Reset empties the list as a single command.
    list->resetProperties();
    QCOMPARE(list->count(), 0);
    QCOMPARE(f.stack->count(), commands + 1);
}

void SubmodelsListTest::cyclicItemIsRefused_data()
{
    QTest::addColumn<int>("level"); // 0: the list itself, 1: its master, 2: its master's master
    QTest::addColumn<QString>("how");
    QTest::newRow("the list appended to itself") << 0 << "append";
    QTest::newRow("its master inserted") << 1 << "insert";
    QTest::newRow("its master's master in place of an item") << 2 << "replace";
    QTest::newRow("its master in a whole new list") << 1 << "set";
}

// The root holds a store that holds the list; none of the three may become an item of the list.
void SubmodelsListTest::cyclicItemIsRefused()
{
    QFETCH(int, level);
    QFETCH(QString, how);
    Fixture f;
    const std::shared_ptr<DataStore> middle = f.shape();
    const std::shared_ptr<SubmodelsList> list = f.list();
    f.root().setDataProperty("child", variantFromSubmodel(middle));
    middle->setDataProperty("child", variantFromSubmodel(list));
    list->appendItem(named(f, "a"));
    // The chain is root, then middle, then list, so each entry is the list or one of its masters.
    const std::shared_ptr<DataStore> above[] = { list, middle, f.document.model() };
    const std::shared_ptr<DataStore> item = above[level];
    const std::set<DataStore *> masters = item->masterModels();
    const QVariantList items = list->itemsList();
    const int commands = f.stack->count();

    // Every way of adding must throw with the show flag before it changes anything.
    try {
        if (how == "append")
            list->appendItem(item);
        else if (how == "insert")
            list->insertItem(-1, item);
        else if (how == "replace")
            list->replaceItem(0, item);
        else
            list->setItemsList(items + QVariantList { variantFromSubmodel(item) });
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(e.flag, toolbox::error::show);
    }

    // The items, the refused store's masters and the stack must all be as they were.
    QCOMPARE(list->itemsList(), items);
    QCOMPARE(item->masterModels(), masters);
    QCOMPARE(f.stack->count(), commands);
    // A change inside an item must still reach the root as one modelChanged signal, which shows
    // the master links along the chain survived the refusal.
    QSignalSpy rootChanged(&f.root(), &DataStore::modelChanged);
    list->item(0)->setDataProperty("count", 1);
    QCOMPARE(rootChanged.count(), 1);
}

void SubmodelsListTest::macroClosedWhenTheInsertionThrows()
{
    Fixture f;
    FaultyList list(&f.document);
    // The list's macro must be closed both when the insertion hook throws and when an action
    // passed to blobAction throws.
    QVERIFY_EXCEPTION_THROWN(list.appendItem(f.shape()), std::runtime_error);
    QVERIFY(f.stack->canUndo());
    list.fail = false;
    QVERIFY_EXCEPTION_THROWN(list.blobAction("group", [] { throw std::runtime_error("action failed"); }),
                             std::runtime_error);
    QVERIFY(f.stack->canUndo());
    // A change that adds a top-level command shows no macro was left open.
    const int commands = f.stack->count();
    f.root().setDataProperty("count", 2);
    QCOMPARE(f.stack->count(), commands + 1);
}

void SubmodelsListTest::macroOfTheCallerStaysOpen()
{
    Fixture f;
    FaultyList list(&f.document);
    list.fail = false;
    list.enableUndo = true;
    // The caller opens a macro and then turns recording off, and the hook turns it back on during
    // the append; the list must still not end the caller's macro.
    f.document.beginMacro("outer");
    f.document.setUndoEnabled(false);
    list.appendItem(f.shape());
    // canUndo stays false while the outer macro is open.
    QVERIFY(!f.stack->canUndo());
    f.document.endMacro();
    QVERIFY(f.stack->canUndo());
}

QTEST_GUILESS_MAIN(SubmodelsListTest)
#include "tst_submodelslist.moc"
