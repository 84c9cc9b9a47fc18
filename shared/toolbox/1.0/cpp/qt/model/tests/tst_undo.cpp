/*
 * Checks how data-property changes become undo commands. Repeated changes to a property marked
 * mergeable fold into one command, changes to different stores never merge, and a command finds
 * its store again by key path after sub-models are swapped out and back. Other cases check that
 * pushing a command applies the change only once, that undo leaves the recording state alone, and
 * that commands whose store or document is gone do nothing.
 */
#include "fixtures.h"
#include "toolbox/qt/model/commandchangeattribute.h"

#include <QtTest>

using namespace fixtures;

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProcess(); }
    void changes_data();
    void changes();
    void samePathOfAnotherModelNeverMerges_data();
    void samePathOfAnotherModelNeverMerges();
    void pushAppliesNothingTwice();
    void pathResolvedAgainAfterSubmodelsReturn();
    void recordingStaysOffWhenItWasOff();
    void commandOfAGoneModelDoesNothing();
    void documentCommandOfAGoneDocumentDoesNothing();
};

void UndoTest::changes_data()
{
    QTest::addColumn<QStringList>("mergeable");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("commands");
    // Holds the property values expected after undoing only the last command.
    QTest::addColumn<QVariantMap>("afterOneUndo");

    QTest::newRow("one change") << QStringList() << QStringList({ "count=3" }) << 1
                                << QVariantMap({ { "count", 0 } });
    // With merging, three changes of count make one command, so one undo goes back to 0.
    QTest::newRow("three mergeable changes")
            << QStringList({ "count" }) << QStringList({ "count=3", "count=4", "count=5" }) << 1
            << QVariantMap({ { "count", 0 } });
    // Without merging, each change is its own command, so undoing once gives the previous value,
    // 4.
    QTest::newRow("not mergeable") << QStringList() << QStringList({ "count=3", "count=4", "count=5" }) << 3
                                   << QVariantMap({ { "count", 4 } });
    QTest::newRow("two mergeable properties")
            << QStringList({ "count", "ratio" }) << QStringList({ "count=3", "ratio=0.25" }) << 2
            << QVariantMap({ { "count", 3 }, { "ratio", 0.5 } });
    // A change to another property ends the merge: count=3, then ratio, then count=4 give three
    // commands.
    QTest::newRow("merging stops at another property")
            << QStringList({ "count", "ratio" }) << QStringList({ "count=3", "ratio=0.25", "count=4" }) << 3
            << QVariantMap({ { "count", 3 }, { "ratio", 0.25 } });
}

void UndoTest::changes()
{
    QFETCH(QStringList, mergeable);
    QFETCH(QStringList, changes);
    QFETCH(int, commands);
    QFETCH(QVariantMap, afterOneUndo);
    Fixture f;
    for (const QString &name : mergeable)
        f.root().setDataPropertyMergeMode(name, 1);
    for (const QString &change : changes)
        f.root().setDataProperty(change.section('=', 0, 0), change.section('=', 1));
    const QVariantMap done = f.root().serialize();

    QCOMPARE(f.stack->count(), commands);
    f.stack->undo();
    for (auto value = afterOneUndo.begin(); value != afterOneUndo.end(); ++value)
        QCOMPARE(f.root().dataProperty(value.key()), value.value());
    // Undo moves the index but keeps the commands on the stack.
    QCOMPARE(f.stack->count(), commands);
    f.stack->redo();
    // Redo must restore exactly the state after all the changes.
    QCOMPARE(f.root().serialize(), done);
}

void UndoTest::samePathOfAnotherModelNeverMerges_data()
{
    QTest::addColumn<bool>("asChildren");
    QTest::newRow("two top-level stores") << false;
    QTest::newRow("the children of two top-level stores") << true;
}

// Each change is undone and redone on its own store, whatever the key paths have in common.
void UndoTest::samePathOfAnotherModelNeverMerges()
{
    QFETCH(bool, asChildren);
    Fixture f;
    const std::shared_ptr<DataStore> other = f.shape();
    // The two stores are either top-level stores or children of two of them; either way their
    // changes share the key path count.
    std::shared_ptr<DataStore> first = f.document.model(), second = other;
    if (asChildren) {
        first = f.shape();
        second = f.shape();
        f.root().setDataProperty("child", variantFromSubmodel(first));
        other->setDataProperty("child", variantFromSubmodel(second));
    }
    first->setDataPropertyMergeMode("count", 1);
    second->setDataPropertyMergeMode("count", 1);
    const int commands = f.stack->count();

    first->setDataProperty("count", 10);
    second->setDataProperty("count", 20);

    // Both stores merge count, but because they are different stores the two changes must give two
    // commands.
    QCOMPARE(f.stack->count(), commands + 2);
    f.stack->undo();
    QCOMPARE(first->dataProperty("count"), QVariant(10));
    QCOMPARE(second->dataProperty("count"), QVariant(0));
    f.stack->undo();
    QCOMPARE(first->dataProperty("count"), QVariant(0));
    f.stack->redo();
    f.stack->redo();
    QCOMPARE(first->dataProperty("count"), QVariant(10));
    QCOMPARE(second->dataProperty("count"), QVariant(20));
}

void UndoTest::pushAppliesNothingTwice()
{
    Fixture f;
    // Exactly one change signal is expected, even though QUndoStack::push calls the command's
    // redo, so the change is not applied twice.
    QSignalSpy spy(&f.root(), &DataStore::dataPropertyChanged);
    f.root().setDataProperty("ratio", 0.25);
    QCOMPARE(spy.count(), 1);
    const auto *command = dynamic_cast<const CommandChangeAttribute *>(f.stack->command(0));
    QVERIFY(command);
    // For a top-level change, both the text and the key path are the property name.
    QCOMPARE(command->text(), "ratio");
    QCOMPARE(command->keyPath(), "ratio");
}

void UndoTest::pathResolvedAgainAfterSubmodelsReturn()
{
    Fixture f;
    const std::shared_ptr<DataStore> first = f.shape();
    f.root().setDataProperty("child", variantFromSubmodel(first));
    first->setDataProperty("count", 3);
    // Undoing this replacement brings the first child back, and the count command beneath it must
    // then find that object again through its key path.
    f.root().setDataProperty("child", variantFromSubmodel(f.shape()));

    f.stack->undo();
    QCOMPARE(static_cast<Shape &>(f.root()).child(), first.get());
    f.stack->undo();
    QCOMPARE(first->dataProperty("count"), QVariant(0));
    f.stack->redo();
    f.stack->redo();
    QCOMPARE(first->dataProperty("count"), QVariant(3));
    QVERIFY(static_cast<Shape &>(f.root()).child() != first.get());
    // Recording must be on after the undos and redos.
    QVERIFY(f.document.isUndoEnabled());
}

void UndoTest::recordingStaysOffWhenItWasOff()
{
    Fixture f;
    f.root().setDataProperty("count", 3);
    // Recording is off before the undo, and undo must not switch it on.
    f.document.setUndoEnabled(false);
    f.stack->undo();
    QCOMPARE(f.root().dataProperty("count"), QVariant(0));
    QVERIFY(!f.document.isUndoEnabled());
    {
        // After two nested silence scopes end, recording must still be off.
        const auto outer = f.document.silence();
        const auto inner = f.document.silence();
    }
    QVERIFY(!f.document.isUndoEnabled());
}

void UndoTest::commandOfAGoneModelDoesNothing()
{
    Fixture f;
    std::shared_ptr<DataStore> loose = f.shape();
    loose->setDataProperty("count", 3);
    // This releases the store the command refers to; undo and redo must then do nothing to it and
    // only move the index.
    loose.reset();
    f.stack->undo();
    f.stack->redo();
    QCOMPARE(f.stack->index(), 1);
}

void UndoTest::documentCommandOfAGoneDocumentDoesNothing()
{
    UndoStackPtr stack;
    {
        // The fixture, and with it the document, ends with this scope, while the stack outlives it
        // through the shared pointer.
        Fixture f;
        f.document.setModel(f.shape());
        stack = f.stack;
    }
    QCOMPARE(stack->count(), 1);
    // Undoing setModel after the document is gone must do nothing, and the index still moves to 0.
    stack->undo();
    QCOMPARE(stack->index(), 0);
}

QTEST_GUILESS_MAIN(UndoTest)
#include "tst_undo.moc"
