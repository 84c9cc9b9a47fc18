/*
 * Qt Test cases for PathListener and MultiListener, run over Node trees built on the stack. Every
 * error event raised during a test is collected into raised by the handler added in initTestCase,
 * and init empties that list before each test function, so each test sees only its own events. The
 * listeners report over direct connections, so each setter call is checked right after it with a
 * QSignalSpy or a counter.
 */
#include "node.h"

#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/listeners/multilistener.h"

#include <QtTest>

using toolbox::qt::MultiListener;
using toolbox::qt::PathListener;

namespace {

// Filled by the handler added in initTestCase and checked by size and content after a path fault.
std::vector<toolbox::error::event> raised;

// The expected fault text: %1 is the class name of the object holding the property, %2 the
// property's name.
const char *const notAnObject = "To use toolbox::qt::PathListener every property except the last one must be "
                                "QObject*, issue = {%1, %2}";

} // namespace

class PathListenerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void leafChangesAreReported();
    void replacedIntermediateIsFollowed();
    void brokenPathIsRepairedOnce();
    void propertyWithoutNotifyIsSilent();
    void nullRootStaysBroken();
    void missingPropertyListsOwnProperties();
    void nonObjectIntermediateThrowsFromConstructor();
    void nonObjectIntermediateInANotificationRaisesAnEvent();
    void throwingReceiverLeavesTheListenerFollowing();
    void throwingErrorHandlerStaysInside();
    void multiListenerReportsEveryPath();
};

void PathListenerTest::initTestCase()
{
    toolbox::error::add_handler([](const toolbox::error::event &e) { raised.push_back(e); });
}

void PathListenerTest::init()
{
    raised.clear();
}

void PathListenerTest::leafChangesAreReported()
{
    Node root;
    PathListener listener(&root, "value");
    QVERIFY(!listener.isBroken());
    int calls = 0;
    listener.callback = [&] { ++calls; };
    QSignalSpy changed(&listener, &PathListener::changed);

    // Node emits valueChanged on every write and the listener compares no values, so the repeated
    // 2 is reported too: three writes give three changed() signals and three callback calls.
    root.setValue(1);
    root.setValue(2);
    root.setValue(2);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(calls, 3);
}

void PathListenerTest::replacedIntermediateIsFollowed()
{
    Node root, first, second;
    root.setChild(&first);
    PathListener listener(&root, "child.value");
    QSignalSpy changed(&listener, &PathListener::changed);

    // The replacement reports once, and the walk after it moves the link, so writes to first are
    // no longer heard while writes to second are.
    root.setChild(&second);
    QCOMPARE(changed.count(), 1);
    first.setValue(1);
    QCOMPARE(changed.count(), 1);
    second.setValue(1);
    second.setValue(2);
    QCOMPARE(changed.count(), 3);
}

void PathListenerTest::brokenPathIsRepairedOnce()
{
    Node root, child;
    PathListener listener(&root, "child.value");
    QVERIFY(listener.isBroken());
    QSignalSpy changed(&listener, &PathListener::changed);

    root.setChild(&child);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!listener.isBroken());
    child.setValue(3);
    QCOMPARE(changed.count(), 2);

    root.setChild(nullptr);
    QCOMPARE(changed.count(), 3); // reported while still resolved, then broken
    QVERIFY(listener.isBroken());
    // Once the path is broken, the old child is no longer linked, so its write is not reported.
    child.setValue(4);
    QCOMPARE(changed.count(), 3);
}

void PathListenerTest::propertyWithoutNotifyIsSilent()
{
    Node root, child;
    root.setChild(&child);
    PathListener listener(&root, "child.quiet");
    QVERIFY(!listener.isBroken());
    QSignalSpy changed(&listener, &PathListener::changed);
    // quiet has no NOTIFY signal, so the path resolves but nothing reports its writes.
    child.setQuiet(5);
    QCOMPARE(changed.count(), 0);
}

void PathListenerTest::nullRootStaysBroken()
{
    PathListener listener(nullptr, "value");
    QVERIFY(listener.isBroken());
}

void PathListenerTest::missingPropertyListsOwnProperties()
{
    Node root;
    // ignoreMessage fails the test unless each of the root's property names is printed as a debug
    // message, so a missing name must make the listener list them.
    for (const char *name : { "child", "value", "quiet", "item" })
        QTest::ignoreMessage(QtDebugMsg, name);
    PathListener listener(&root, "missing");
    QVERIFY(listener.isBroken());

    for (const char *name : { "child", "value", "quiet", "item" })
        QTest::ignoreMessage(QtDebugMsg, name);
    PathListener emptyPart(&root, ".value");
    QVERIFY(emptyPart.isBroken());
}

void PathListenerTest::nonObjectIntermediateThrowsFromConstructor()
{
    Node root;
    root.setItem(7);
    try {
        PathListener listener(&root, "item.value");
        QFAIL("the constructor must throw");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), QString(notAnObject).arg("Node", "item"));
        QCOMPARE(e.flag, 0);
    }
}

void PathListenerTest::nonObjectIntermediateInANotificationRaisesAnEvent()
{
    Node root, child;
    // item starts as a null QObject*, so the path is broken without a fault and the constructor
    // does not throw.
    PathListener listener(&root, "item.value");
    QVERIFY(listener.isBroken());
    QSignalSpy changed(&listener, &PathListener::changed);

    // The int met inside a notification leaves the listener broken, emits nothing and raises one
    // event whose message and details are both the fault text.
    root.setItem(7);
    QVERIFY(listener.isBroken());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(raised.size(), size_t(1));
    QCOMPARE(raised[0].flags, toolbox::error::shownWarning);
    QCOMPARE(QString::fromStdString(raised[0].message), QString(notAnObject).arg("Node", "item"));
    QCOMPARE(raised[0].details, raised[0].message);

    // The link to the root's item stayed, so a good value repairs the path.
    root.setItem(QVariant::fromValue(static_cast<QObject *>(&child)));
    QVERIFY(!listener.isBroken());
    QCOMPARE(changed.count(), 1);
    child.setValue(1);
    QCOMPARE(changed.count(), 2);
}

void PathListenerTest::throwingReceiverLeavesTheListenerFollowing()
{
    Node root, first, second;
    root.setChild(&first);
    PathListener listener(&root, "child.value");
    int calls = 0;
    connect(&listener, &PathListener::changed, [&] {
        if (++calls == 1)
            throw std::runtime_error("receiver failed");
    });

    // The receiver's exception on the first call does not come out of setChild, raises no event
    // and leaves the listener on second, as the later counts show.
    root.setChild(&second);
    QCOMPARE(calls, 1);
    QVERIFY(!listener.isBroken());
    QVERIFY(raised.empty());
    first.setValue(1);
    QCOMPARE(calls, 1);
    second.setValue(1);
    second.setValue(2);
    QCOMPARE(calls, 3);
}

// Adds a handler for good, so it runs in a process of its own.
void PathListenerTest::throwingErrorHandlerStaysInside()
{
    toolbox::error::add_handler(
            [](const toolbox::error::event &) { throw std::runtime_error("handler failed"); });
    Node root, child;
    PathListener listener(&root, "item.value");

    // raised still gets its one event: the throwing handler neither stops the collecting one nor
    // comes out of this call.
    root.setItem(7);
    QVERIFY(listener.isBroken());
    QCOMPARE(raised.size(), size_t(1));
    root.setItem(QVariant::fromValue(static_cast<QObject *>(&child)));
    QVERIFY(!listener.isBroken());
}

void PathListenerTest::multiListenerReportsEveryPath()
{
    Node root, child;
    root.setChild(&child);
    // child.quiet has no NOTIFY signal, so only two of the three paths can report.
    MultiListener listener(&root, { "value", "child.value", "child.quiet" });
    QStringList order;
    connect(&listener, &MultiListener::changed, [&] { order << "changed"; });
    listener.callback = [&] { order << "callback"; };

    root.setValue(1);
    child.setValue(1);
    child.setQuiet(1);
    // Each reporting path gives one changed() followed by one callback call; the quiet write gives
    // none.
    QCOMPARE(order, QStringList({ "changed", "callback", "changed", "callback" }));

    order.clear();
    Node other;
    root.setChild(&other); // the two child paths both report
    QCOMPARE(order, QStringList({ "changed", "callback", "changed", "callback" }));
}

// Runs the tests with a core application only, as nothing here needs a GUI.
QTEST_GUILESS_MAIN(PathListenerTest)
#include "tst_pathlistener.moc"
