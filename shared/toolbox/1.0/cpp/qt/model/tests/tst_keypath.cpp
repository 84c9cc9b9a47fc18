/*
 * Checks key-path resolution against a fixture list of three shapes, where only the middle shape
 * has a child. Each resolve row gives a path, whether it resolves, the links expected as label:key
 * pairs and any exception text. resolveKeyPath, keyPathExists and keyPathLinks are checked against
 * one another on the same rows. Further cases cover splitIndexedKey and the reads, writes, bounds
 * and errors of access_point.
 */
#include "fixtures.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/accesspoint.h"
#include "toolbox/qt/model/keypath.h"

#include <QtTest>

using namespace fixtures;

namespace {

// A list of three shapes; the second holds a child shape.
struct Tree
{
    // Appends three shapes by class name, then gives item 1 a child, so only that item has a
    // non-null sub-model for paths to pass through.
    Tree() : list(f.list())
    {
        for (int i = 0; i < 3; ++i)
            list->append("fixtures::Shape");
        list->item(1)->setDataProperty("child", variantFromSubmodel(f.shape()));
        // Maps each store to a short label so resolved links can be compared as text; a store
        // missing from the map gives an empty label.
        labels = { { list.get(), "list" },
                   { list->item(0).get(), "item0" },
                   { list->item(1).get(), "item1" },
                   { list->item(2).get(), "item2" },
                   { static_cast<Shape &>(*list->item(1)).child(), "child1" } };
    }
    // Renders each link as label:key; for example, the links for items[2].ratio become list:items
    // and item2:ratio.
    QStringList describe(const KeyPathLinks &links) const
    {
        QStringList result;
        for (const KeyPathLink &link : links)
            result << labels.value(link.first) + ":" + link.second;
        return result;
    }

    Fixture f;
    std::shared_ptr<SubmodelsList> list;
    QHash<DataStore *, QString> labels;
};

} // namespace

class KeyPathTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProcess(); }
    void resolve_data();
    void resolve();
    void indexedKeys_data();
    void indexedKeys();
    void accessPoint();
    void accessPointErrors();
};

void KeyPathTest::resolve_data()
{
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("error");

    // Empty and dot-only paths resolve to a single link on the list with an empty key.
    QTest::newRow("empty") << "" << true << QStringList({ "list:" }) << "";
    QTest::newRow("a dot") << "." << true << QStringList({ "list:" }) << "";
    QTest::newRow("two dots") << ".." << true << QStringList({ "list:" }) << "";
    QTest::newRow("a property") << "items" << true << QStringList({ "list:items" }) << "";
    QTest::newRow("star") << "*" << true << QStringList({ "list:*" }) << "";
    QTest::newRow("through an item") << "items[2].ratio" << true
                                     << QStringList({ "list:items", "item2:ratio" }) << "";
    QTest::newRow("empty parts skipped")
            << "items[1]..child..ratio." << true
            << QStringList({ "list:items", "item1:child", "child1:ratio" }) << "";
    QTest::newRow("star in a sub-model")
            << "items[1].child.*" << true << QStringList({ "list:items", "item1:child", "child1:*" }) << "";
    // A non-numeric or empty index is read as element 0.
    QTest::newRow("no number is element 0")
            << "items[x].name" << true << QStringList({ "list:items", "item0:name" }) << "";
    QTest::newRow("empty brackets are element 0")
            << "items[].name" << true << QStringList({ "list:items", "item0:name" }) << "";
    // Out-of-range indices return false without throwing, and the links gathered before the
    // failure are kept.
    QTest::newRow("index outside the list")
            << "items[5].name" << false << QStringList({ "list:items" }) << "";
    QTest::newRow("negative index") << "items[-1].name" << false << QStringList({ "list:items" }) << "";
    QTest::newRow("null sub-model") << "items[0].child.ratio" << false
                                    << QStringList({ "list:items", "item0:child" }) << "";
    // An indexed or unknown last component throws instead of returning false, and the message
    // quotes the whole component, brackets included.
    QTest::newRow("indexed last component")
            << "items[0]" << false << QStringList() << "Property not found: items[0]";
    QTest::newRow("unknown last component")
            << "items[1].nope" << false << QStringList() << "Property not found: nope";
    // An unknown name before the last component throws a different message.
    QTest::newRow("unknown name on the way")
            << "nope.ratio" << false << QStringList() << "Data property not found: nope";
}

void KeyPathTest::resolve()
{
    QFETCH(QString, keyPath);
    QFETCH(bool, found);
    QFETCH(QStringList, links);
    QFETCH(QString, error);
    Tree tree;
    KeyPathLinks resolved;
    // If resolution throws, the rest of the try is skipped and only the message and a zero flag
    // are compared; a row that expects an error but does not throw fails at the QVERIFY.
    try {
        QCOMPARE(resolveKeyPath(tree.list.get(), keyPath, resolved), found);
        QVERIFY(error.isEmpty());
        QCOMPARE(tree.describe(resolved), links);
        QCOMPARE(keyPathExists(tree.list.get(), keyPath), found);
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), error);
        QCOMPARE(int(e.flag), 0);
    }
    // keyPathLinks is expected to throw its own message only for paths that resolve to false
    // without throwing.
    if (error.isEmpty() && !found) {
        try {
            keyPathLinks(tree.list.get(), keyPath);
            QFAIL("no exception");
        } catch (const toolbox::error::exception &e) {
            QCOMPARE(QString(e.what()), "Given key path does not exists.");
        }
    }
}

void KeyPathTest::indexedKeys_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("plain") << "items[3]"
                           << "items" << 3;
    // Only the first bracket counts, and a missing closing bracket still yields the number.
    QTest::newRow("two indices") << "items[1][2]"
                                 << "items" << 1;
    QTest::newRow("no closing bracket") << "items[2"
                                        << "items" << 2;
    QTest::newRow("not a number") << "items[x]"
                                  << "items" << 0;
}

void KeyPathTest::indexedKeys()
{
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(splitIndexedKey(component), std::make_pair(name, index));
}

void KeyPathTest::accessPoint()
{
    Tree tree;
    // The root point on '.' gives the list itself as its value, typed as a shared DataStore
    // pointer, with no bounds.
    const access_point root(tree.list.get(), ".");
    QCOMPARE(root.value().value<DataStore *>(), tree.list.get());
    QCOMPARE(root.type(), qMetaTypeId<std::shared_ptr<DataStore>>());
    QVERIFY(!root.minBound().isValid());

    // The deep path binds store to item 1's child; ratio is a double bounded 0 to 1, and a write
    // through setValue reads back.
    const access_point ratio(tree.list.get(), "items[1].child.ratio");
    QCOMPARE(ratio.store, static_cast<Shape &>(*tree.list->item(1)).child());
    QCOMPARE(ratio.type(), int(QMetaType::Double));
    QCOMPARE(ratio.minBound(), QVariant(0.0));
    QCOMPARE(ratio.maxBound(), QVariant(1.0));
    ratio.setValue(0.75);
    QCOMPARE(ratio.value(), QVariant(0.75));

    // at() accepts an indexed last component, which resolve throws on; an index past the end gives
    // an invalid value instead of an exception.
    const access_point element = access_point::at(tree.list.get(), "items[2]");
    QCOMPARE(element.value(), variantFromSubmodel(tree.list->item(2)));
    QVERIFY(!element.minBound().isValid());
    QVERIFY(!element.maxBound().isValid());
    QCOMPARE(element.type(), qMetaTypeId<std::shared_ptr<DataStore>>());
    QVERIFY(!access_point::at(tree.list.get(), "items[3]").value().isValid());
}

void KeyPathTest::accessPointErrors()
{
    Tree tree;
    try {
        // A path past the end of the list throws from the constructor.
        access_point(tree.list.get(), "items[5].ratio");
        QFAIL("no exception");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "Given key path does not exists.");
    }
    try {
        // An empty key can't be written and throws std::runtime_error; the toolbox catch comes
        // first so that getting that exception instead fails the test.
        access_point(tree.list.get(), "").setValue(1);
        QFAIL("no exception");
    } catch (const toolbox::error::exception &) {
        QFAIL("the toolbox exception");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString(e.what()), "access_point can not set value without key.");
    }
    // The star key throws the toolbox exception on read and std::runtime_error on write.
    QVERIFY_EXCEPTION_THROWN(access_point(tree.list.get(), "*").value(), toolbox::error::exception);
    QVERIFY_EXCEPTION_THROWN(access_point(tree.list.get(), "*").setValue(1), std::runtime_error);
}

QTEST_GUILESS_MAIN(KeyPathTest)
#include "tst_keypath.moc"
