/*
 * Checks how key-path listeners react to edits in small trees of Node stores in one document. The
 * tests cover leaf changes, a replaced store on the way, repair of a broken path, "*", errors
 * inside a notification, throwing receivers, several paths and a root that dies. Each test counts
 * changed() signals, and a handler installed once collects error events.
 */
#include "toolbox/error/dispatcher.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/listeners/modelmultilistener.h"
#include "toolbox/qt/model/listeners/modelpathlistener.h"
#include "toolbox/qt/model/submodelslist.h"

#include <QtTest>

#include <stdexcept>

using namespace toolbox;
using namespace toolbox::qt::model;

namespace {

// A store with a value and a sub-model of its own kind.
class Node : public DataStore
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Node(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        registerProperty("value", QVariant(0.0));
        registerProperty("sub", variantFromSubmodel(nullptr), QVariant(), QVariant(), kindSubmodel);
    }
};

// A store without a "value".
class Other : public DataStore
{
    Q_OBJECT

public:
    // Has only "name", so a path ending in "value" fails here with "Property not found: value".
    Q_INVOKABLE explicit Other(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        registerProperty("name", QVariant(QString()));
    }
};

// One list for the process, filled by the handler from initTestCase and emptied by init() before
// each test.
std::vector<error::event> &events()
{
    static std::vector<error::event> list;
    return list;
}

} // namespace

class ModelListenersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void leafChangeKeepsLinks();
    void replacedIntermediateRewires();
    void repairEmitsOnce();
    void starWatchesWholeStore();
    void resolutionErrorInNotificationIsRaisedAndRepairable();
    void throwingReceiverLeavesListenerWorking();
    void multiListenerReportsEachChange();
    void goneRootReportsNothing();

private:
    template<typename T>
    std::shared_ptr<T> make()
    {
        auto store = std::make_shared<T>(&m_document);
        m_document.registerStore(store);
        return store;
    }
    // A root whose "sub" holds a node.
    std::shared_ptr<Node> makeTree(std::shared_ptr<Node> *sub = nullptr)
    {
        auto root = make<Node>();
        auto child = make<Node>();
        root->setDataProperty("sub", variantFromSubmodel(child));
        if (sub)
            *sub = child;
        return root;
    }

    Document m_document { nullptr, {}, UndoStackPtr() };
};

void ModelListenersTest::initTestCase()
{
    error::add_handler([](const error::event &e) { events().push_back(e); });
}

void ModelListenersTest::init()
{
    events().clear();
}

// The links are (root, "sub") and (sub, "value"). A change from the last store clears the dirty
// flag, so nothing is rewired and each write gives one changed().
void ModelListenersTest::leafChangeKeepsLinks()
{
    std::shared_ptr<Node> sub;
    const auto root = makeTree(&sub);
    PathListener listener(root, "sub.value");
    QVERIFY(!listener.isBroken());
    QSignalSpy changed(&listener, &PathListener::changed);
    sub->setDataProperty("value", 1.5);
    sub->setDataProperty("value", 2.5);
    QCOMPARE(changed.count(), 2);
}

// Replacing "sub" is reported once and leaves the listener dirty. It then re-resolves to newSub
// with no second signal, since it was not broken. The old child is disconnected, and newSub's two
// writes bring the count to 3.
void ModelListenersTest::replacedIntermediateRewires()
{
    std::shared_ptr<Node> oldSub;
    const auto root = makeTree(&oldSub);
    PathListener listener(root, "sub.value");
    QSignalSpy changed(&listener, &PathListener::changed);
    const auto newSub = make<Node>();
    root->setDataProperty("sub", variantFromSubmodel(newSub));
    QCOMPARE(changed.count(), 1);
    oldSub->setDataProperty("value", 3.0);
    QCOMPARE(changed.count(), 1);
    newSub->setDataProperty("value", 4.0);
    newSub->setDataProperty("value", 5.0);
    QCOMPARE(changed.count(), 3);
}

// items[5] needs six items. With 3, then 4 and 5, resolution fails quietly and nothing is reported
// while the path is broken. The sixth append reports the repair once; after that only item 5 is
// watched.
void ModelListenersTest::repairEmitsOnce()
{
    const auto list = make<SubmodelsList>();
    for (int i = 0; i < 3; ++i)
        list->appendItem(make<Node>());
    PathListener listener(list, "items[5].value");
    QVERIFY(listener.isBroken());
    QSignalSpy changed(&listener, &PathListener::changed);
    list->appendItem(make<Node>());
    list->appendItem(make<Node>());
    QCOMPARE(changed.count(), 0);
    list->appendItem(make<Node>());
    QVERIFY(!listener.isBroken());
    QCOMPARE(changed.count(), 1);
    std::dynamic_pointer_cast<Node>(list->item(5))->setDataProperty("value", 7.0);
    QCOMPARE(changed.count(), 2);
    std::dynamic_pointer_cast<Node>(list->item(4))->setDataProperty("value", 7.0);
    QCOMPARE(changed.count(), 2);
}

// "*" follows the child's modelChanged. A replacement may report more than once, so only growth is
// checked; afterwards only the new child counts.
void ModelListenersTest::starWatchesWholeStore()
{
    std::shared_ptr<Node> oldSub;
    const auto root = makeTree(&oldSub);
    PathListener listener(root, "sub.*");
    QSignalSpy changed(&listener, &PathListener::changed);
    oldSub->setDataProperty("value", 1.0);
    QCOMPARE(changed.count(), 1);
    const auto newSub = make<Node>();
    root->setDataProperty("sub", variantFromSubmodel(newSub));
    const int afterReplace = changed.count();
    QVERIFY(afterReplace > 1);
    oldSub->setDataProperty("value", 2.0);
    QCOMPARE(changed.count(), afterReplace);
    newSub->setDataProperty("value", 2.0);
    QCOMPARE(changed.count(), afterReplace + 1);
}

// An Other under "sub" makes the last component throw inside the notification. That raises one
// shown warning and leaves the listener broken but still on (root, "sub"). A Node put back reports
// the repair with exactly one signal.
void ModelListenersTest::resolutionErrorInNotificationIsRaisedAndRepairable()
{
    const auto root = makeTree();
    PathListener listener(root, "sub.value");
    QSignalSpy changed(&listener, &PathListener::changed);
    root->setDataProperty("sub", variantFromSubmodel(make<Other>()));
    QVERIFY(listener.isBroken());
    QCOMPARE(events().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(events().front().message), QString("Property not found: value"));
    QCOMPARE(events().front().flags, toolbox::error::shownWarning);
    const int beforeRepair = changed.count();
    const auto repaired = make<Node>();
    root->setDataProperty("sub", variantFromSubmodel(repaired));
    QVERIFY(!listener.isBroken());
    QCOMPARE(changed.count(), beforeRepair + 1);
    repaired->setDataProperty("value", 9.0);
    QCOMPARE(changed.count(), beforeRepair + 2);
}

// The receiver throws every time, yet the listener logs without raising an event and still
// rewires. It hears the replacement and newSub's two writes, 3 in all.
void ModelListenersTest::throwingReceiverLeavesListenerWorking()
{
    std::shared_ptr<Node> oldSub;
    const auto root = makeTree(&oldSub);
    PathListener listener(root, "sub.value");
    int heard = 0;
    connect(&listener, &PathListener::changed, [&] {
        ++heard;
        throw std::runtime_error("receiver failed");
    });
    const auto newSub = make<Node>();
    root->setDataProperty("sub", variantFromSubmodel(newSub));
    QVERIFY(!listener.isBroken());
    QVERIFY(events().empty());
    oldSub->setDataProperty("value", 1.0);
    newSub->setDataProperty("value", 1.0);
    newSub->setDataProperty("value", 2.0);
    QCOMPARE(heard, 3);
}

// The child's "value" is watched by both "sub.value" and "sub.*", so it yields two pairs, each
// signal before its callback.
void ModelListenersTest::multiListenerReportsEachChange()
{
    std::shared_ptr<Node> sub;
    const auto root = makeTree(&sub);
    MultiListener listener(root, { "value", "sub.value", "sub.*" });
    QStringList heard;
    connect(&listener, &MultiListener::changed, [&] { heard << "changed"; });
    listener.callback = [&] { heard << "callback"; };
    root->setDataProperty("value", 1.0);
    QCOMPARE(heard, QStringList({ "changed", "callback" }));
    heard.clear();
    sub->setDataProperty("value", 1.0);
    QCOMPARE(heard, QStringList({ "changed", "callback", "changed", "callback" }));
}

// The root is held weakly, so dropping it ends the tree silently. A null root leaves nothing to
// resolve, so the listener stays broken.
void ModelListenersTest::goneRootReportsNothing()
{
    auto root = makeTree();
    PathListener listener(root, "value");
    QSignalSpy changed(&listener, &PathListener::changed);
    root.reset();
    QCOMPARE(changed.count(), 0);

    PathListener unrooted(nullptr, "value");
    QVERIFY(unrooted.isBroken());
}

QTEST_MAIN(ModelListenersTest)
#include "tst_modellisteners.moc"
