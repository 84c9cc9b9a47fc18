/*
 * Tests animations, keys and the timeline against a SceneDocument whose Scene root holds "level"
 * (50.0) and "count" (0). Before each test, init builds a fresh document with its own undo stack
 * and clears the error events. Those events are collected by the handler that initTestCase
 * installs once. Interpolators live in a process-wide registry that only grows, so "double.linear"
 * is registered behind a once-only guard and stays for every later test. Each test builds keys
 * through levelAnimation or the timeline, then checks valueAt, the undo stack, the frame document
 * or a serialise round trip.
 */
#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/animation/animation.h"
#include "toolbox/qt/model/animation/interpolatorregistry.h"
#include "toolbox/qt/model/animation/key.h"
#include "toolbox/qt/model/animation/timeline.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/idocumentreader.h"
#include "toolbox/qt/model/idocumentwriter.h"
#include "toolbox/qt/model/iversionsource.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUndoStack>
#include <QtTest>

using namespace toolbox;
using namespace toolbox::qt::model;
using namespace toolbox::qt::model::animation;
using Time = toolbox::qt::model::animation::time_t;

namespace {

// The root model of the test documents.
class Scene : public DataStore
{
    Q_OBJECT

public:
    // These initial values are also what an animation with no keys reports, as
    // noKeysGiveModelValue checks.
    Q_INVOKABLE explicit Scene(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        registerProperty("level", QVariant(50.0));
        registerProperty("count", QVariant(0));
    }
};

class Version : public IVersionSource
{
public:
    int version() const override { return 1; }
};

// Keeps the map it is given and hands it back.
class MapStorage : public IDocumentWriter, public IDocumentReader
{
public:
    // The second argument is ignored; read hands back whatever the last write kept, so one
    // instance serves first as writer and then as reader.
    void write(const QVariantMap &written, const QVariant &) override { map = written; }
    QVariantMap read() override { return map; }
    QVariantMap map;
};

// A document class that a timeline can copy into its frame document.
class SceneDocument : public Document
{
    Q_OBJECT

public:
    // Invokable with one UndoStackPtr, which Timeline::frameDocument needs to make a frame
    // document of this class.
    Q_INVOKABLE explicit SceneDocument(UndoStackPtr undoStack)
        : Document(std::make_shared<Version>(), {}, undoStack)
    {
        qRegisterMetaType<Scene *>("Scene*");
        auto scene = std::make_shared<Scene>(this);
        registerStore(scene);
        setModel(scene);
    }
};

// A function-local static, so the list outlives every test and init must clear it before each one.
std::vector<error::event> &events()
{
    static std::vector<error::event> list;
    return list;
}

// Once per process: the registry only grows.
void registerLinearDouble()
{
    // The lambda runs once per process, since the registry throws when a name is registered twice
    // for a type.
    static const bool registered = [] {
        registerKeyInterpolator<double>("double.linear", Interpolation::linear<double>);
        return true;
    }();
    Q_UNUSED(registered);
}

// An animation of the scene's "level" with keys (time, value), in the order given.
std::shared_ptr<Animation> levelAnimation(Document &document, const QList<QPair<Time, QVariant>> &keys)
{
    // The animation is registered with the document but not appended to its timeline, so the
    // timeline's documentAt and applyAt do not see it.
    auto animation = std::make_shared<Animation>(&document, "level");
    document.registerStore(animation);
    // Keys are appended in the given order; the tests rely on that list order for equal times and
    // for keys().front().
    for (const auto &key : keys)
        animation->addKey(key.first, key.second);
    return animation;
}

} // namespace

class AnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void valueAt_data();
    void valueAt();
    void noKeysGiveModelValue();
    void equalValuesNeedNoInterpolator();
    void keysAppendedOutOfOrderAreSorted();
    void searchFindsEveryTime();
    void equalTimesKeepListOrder();
    void keyMovedInTimeIsSortedAgain();
    void removeKeyTakesFirstAtTime();
    void interpolatorNameChangeIsLookedUpAgain();
    void keyValueIsStoredAsGivenAndNotUndone();
    void addKeyIsOneUndoStep();
    void addAnimationTakesTypeDefault();
    void addAnimationWithoutInterpolatorRaisesEvent();
    void frameDocumentCopiedOnceUntilDocumentChanges();
    void documentAtAppliesAnimations();
    void frameDocumentNeedsInvokableConstructor();
    void timelineRoundTrip();

private:
    std::unique_ptr<SceneDocument> m_document;
};

void AnimationTest::initTestCase()
{
    // Installed once for the whole run; every raised error event lands in events().
    error::add_handler([](const error::event &e) { events().push_back(e); });
}

void AnimationTest::init()
{
    events().clear();
    // A new undo stack per test keeps undo counts from leaking between tests.
    m_document = std::make_unique<SceneDocument>(UndoStackPtr(new QUndoStack));
}

void AnimationTest::valueAt_data()
{
    QTest::addColumn<Time>("time");
    QTest::addColumn<double>("value");
    // Time 5 is halfway from 0 to the first key at 10, and 25 is halfway between the scene's level
    // of 50 and that key's 0.
    QTest::newRow("before first key") << Time(5) << 25.0;
    QTest::newRow("first key") << Time(10) << 0.0;
    // 15 is halfway from 10 to 20, so 0 + (100 - 0) * 0.5 = 50.
    QTest::newRow("half way") << Time(15) << 50.0;
    QTest::newRow("last key") << Time(20) << 100.0;
    // Past the last key the value holds at 100.
    QTest::newRow("after last key") << Time(1000) << 100.0;
}

void AnimationTest::valueAt()
{
    QFETCH(Time, time);
    registerLinearDouble();
    const auto animation = levelAnimation(*m_document, { { 10, 0.0 }, { 20, 100.0 } });
    QTEST(animation->valueAt(time).toDouble(), "value");
}

void AnimationTest::noKeysGiveModelValue()
{
    const auto animation = levelAnimation(*m_document, {});
    for (Time t : { 0u, 7u, 100000u })
        QCOMPARE(animation->valueAt(t), QVariant(50.0));
}

void AnimationTest::equalValuesNeedNoInterpolator()
{
    // "count" gets no interpolator here, yet two equal values give 7 between them.
    auto animation = std::make_shared<Animation>(m_document.get(), "count");
    animation->addKey(10, 7);
    animation->addKey(20, 7);
    QCOMPARE(animation->valueAt(15), QVariant(7));
}

void AnimationTest::keysAppendedOutOfOrderAreSorted()
{
    registerLinearDouble();
    // Keys appended backwards, 30 (300) then 10 (100), still blend to 200 at 20.
    const auto animation = levelAnimation(*m_document, { { 30, 300.0 }, { 10, 100.0 } });
    QCOMPARE(animation->valueAt(20).toDouble(), 200.0);
    animation->addKey(20, 250.0);
    // With 250 added at 20, time 15 gives 100 + 150 * 0.5 = 175 and time 25 gives 250 + 50 * 0.5 =
    // 275.
    QCOMPARE(animation->valueAt(15).toDouble(), 175.0);
    QCOMPARE(animation->valueAt(25).toDouble(), 275.0);
    // keys() keeps append order: the key appended first, at 30, is still first even though
    // blending uses time order.
    QCOMPARE(animation->keys().front()->time(), Time(30));
}

void AnimationTest::searchFindsEveryTime()
{
    registerLinearDouble();
    // Keys at 0, 10, ... 990 with zigzag values, appended in a shuffled order.
    const auto value = [](int k) { return (k % 3) * 100.0; };
    QList<QPair<Time, QVariant>> keys;
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so k takes each value from 0 to 99 exactly once, in a
        // scrambled order.
        const int k = i * 37 % 100;
        keys.append({ Time(k * 10), value(k) });
    }
    const auto animation = levelAnimation(*m_document, keys);
    for (Time t = 0; t <= 1000; ++t) {
        // Times 990 to 1000 lie at or past the last key, whose value holds.
        const int k = std::min(int(t / 10), 99);
        // Example: t = 15 gives k = 1, value(1) = 100, value(2) = 200, so 100 + 100 * 5 / 10 =
        // 150.
        const double expected = k == 99 ? value(99) : value(k) + (value(k + 1) - value(k)) * (t % 10) / 10.0;
        QCOMPARE(animation->valueAt(t).toDouble(), expected);
    }
}

void AnimationTest::equalTimesKeepListOrder()
{
    registerLinearDouble();
    // Enough keys that a sort which is not stable would mix them.
    QList<QPair<Time, QVariant>> keys { { 30, 100.0 } };
    // Even i go to time 20 with values 0, 2, ... 48; odd i go to time 10 with 1, 3, ... 49.
    for (int i = 0; i < 50; ++i)
        keys.append({ Time(20 - i % 2 * 10), double(i) });
    const auto animation = levelAnimation(*m_document, keys);
    // Among keys of one time, the last in list order decides: 49 at 10, 48 at 20, and at 25 the
    // value is halfway from 48 to 100, which is 74.
    QCOMPARE(animation->valueAt(10).toDouble(), 49.0);
    QCOMPARE(animation->valueAt(20).toDouble(), 48.0);
    QCOMPARE(animation->valueAt(25).toDouble(), 74.0);
}

void AnimationTest::keyMovedInTimeIsSortedAgain()
{
    registerLinearDouble();
    const auto animation = levelAnimation(*m_document, { { 10, 100.0 }, { 20, 200.0 } });
    // Moving the key at 10 to 30 leaves 20 (200) then 30 (100), so time 25 gives 150.
    animation->keys().front()->setTime(30);
    QCOMPARE(animation->valueAt(25).toDouble(), 150.0);
}

void AnimationTest::removeKeyTakesFirstAtTime()
{
    const auto animation = levelAnimation(*m_document, { { 20, 1.0 }, { 20, 2.0 } });
    // No key sits at 99, so nothing is removed; of the two keys at 20, the one listed first goes,
    // leaving value 2.0.
    QVERIFY(!animation->removeKey(99));
    QCOMPARE(animation->count(), 2);
    QVERIFY(animation->removeKey(20));
    QCOMPARE(animation->count(), 1);
    QCOMPARE(animation->keys().front()->value(), QVariant(2.0));
}

void AnimationTest::interpolatorNameChangeIsLookedUpAgain()
{
    registerLinearDouble();
    // The step blend returns the first value, so time 15 gives 0 once it is selected by name.
    registerKeyInterpolator<double>("double.step", [](const double &a, const double &, double) { return a; });
    const auto animation = levelAnimation(*m_document, { { 10, 0.0 }, { 20, 100.0 } });
    QCOMPARE(animation->valueAt(15).toDouble(), 50.0);
    animation->setInterpolator("double.step");
    QCOMPARE(animation->valueAt(15).toDouble(), 0.0);
    // A name with no registration is looked up again and throws on the next blend, with the
    // message below.
    animation->setInterpolator("double.none");
    try {
        animation->valueAt(15);
        QFAIL("blended without an interpolator");
    } catch (const error::exception &e) {
        QCOMPARE(QString(e.what()),
                 QString("Failed to find interpolator named double.none while loading Animation object."));
    }
    // Setting the interpolator object also sets the name that interpolator() reads back.
    animation->setInterpolatorObject(findInterpolator(QMetaType::Double, "double.linear"));
    QCOMPARE(animation->interpolator(), QString("double.linear"));
    QCOMPARE(animation->valueAt(15).toDouble(), 50.0);
}

void AnimationTest::keyValueIsStoredAsGivenAndNotUndone()
{
    registerLinearDouble();
    const auto animation = levelAnimation(*m_document, { { 10, 0.0 }, { 20, 100.0 } });
    // Steps recorded so far, to show that setValue adds none.
    const int steps = m_document->undoStack()->count();
    const auto key = animation->keys().front();
    QSignalSpy valueChanged(key.get(), &Key::valueChanged);
    key->setValue("40");
    QCOMPARE(key->value(), QVariant("40"));
    QCOMPARE(valueChanged.count(), 1);
    QCOMPARE(m_document->undoStack()->count(), steps);
    // The text is read as a number when blended; one that is no number counts as 0.
    QCOMPARE(animation->valueAt(15).toDouble(), 70.0);
    // "40" blended as 40 + 60 * 0.5 = 70; "abc" reads as 0 and gives 0 + 100 * 0.5 = 50.
    key->setValue("abc");
    QCOMPARE(animation->valueAt(15).toDouble(), 50.0);
}

void AnimationTest::addKeyIsOneUndoStep()
{
    const auto animation = levelAnimation(*m_document, {});
    // Clearing drops the steps made while building, so the count below is addKey's alone.
    m_document->undoStack()->clear();
    animation->addKey(10, 1.0);
    QCOMPARE(m_document->undoStack()->count(), 1);
    m_document->undoStack()->undo();
    QCOMPARE(animation->count(), 0);
    m_document->undoStack()->redo();
    QCOMPARE(animation->keys().front()->value(), QVariant(1.0));
}

void AnimationTest::addAnimationTakesTypeDefault()
{
    // This registration adds "double.smooth" after "double.linear", and the latest registration
    // for a type is its default, so "level" takes "double.smooth".
    registerSmoothInterpolators();
    const auto timeline = m_document->timeline();
    Animation *animation = timeline->addAnimation("level");
    QVERIFY(animation);
    QCOMPARE(animation->interpolator(), QString("double.smooth"));
    // A second add for the same key path returns the existing animation, so only one exists.
    QCOMPARE(timeline->addAnimation("level"), animation);
    QCOMPARE(timeline->animationForKey("level"), animation);
    QCOMPARE(timeline->animations().size(), std::size_t(1));

    // Handed to QML, they stay the timeline's.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("timeline", timeline.get());
    QQmlComponent component(&engine);
    // addAnimation('count') from QML makes the int animation, using the int interpolator that
    // registerSmoothInterpolators added above.
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "    property var made: timeline.addAnimation('count')\n"
                      "    property var found: timeline.animationForKey('level')\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *made = object->property("made").value<QObject *>();
    QCOMPARE(made, timeline->animationForKey("count"));
    QCOMPARE(object->property("found").value<QObject *>(), animation);
    // Both pointers handed out through QML stay in C++ ownership, so the engine never deletes
    // them.
    QCOMPARE(QQmlEngine::objectOwnership(made), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(animation), QQmlEngine::CppOwnership);
}

void AnimationTest::addAnimationWithoutInterpolatorRaisesEvent()
{
    const auto timeline = m_document->timeline();
    // The failed add returns null, appends nothing and leaves undo enabled after the silenced
    // section.
    QCOMPARE(timeline->addAnimation("level"), nullptr);
    QCOMPARE(timeline->count(), 0);
    QVERIFY(m_document->isUndoEnabled());
    // The exception is caught at the QML boundary and raised as exactly one event flagged
    // shownWarning.
    QCOMPARE(events().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(events().front().message),
             QString("Can not find interpolator for type presented by path level"));
    QCOMPARE(events().front().flags, toolbox::error::shownWarning);
}

void AnimationTest::frameDocumentCopiedOnceUntilDocumentChanges()
{
    const auto timeline = m_document->timeline();
    // The first call builds and fills the frame before the spy exists, so the spy counts only
    // later copies.
    const auto frame = timeline->frameDocument();
    QVERIFY(frame);
    // The frame has the document's own class and is made without an undo stack.
    QCOMPARE(frame->metaObject(), &SceneDocument::staticMetaObject);
    QVERIFY(!frame->undoStack());
    QSignalSpy copied(frame->model().get(), &DataStore::modelChanged);
    QCOMPARE(timeline->frameDocument(), frame);
    QCOMPARE(copied.count(), 0);
    // Changing the document marks the frame stale, so the next call copies the model again.
    m_document->model()->setDataProperty("level", 60.0);
    timeline->frameDocument();
    QVERIFY(copied.count() > 0);
    QCOMPARE(frame->model()->dataProperty("level"), QVariant(60.0));
}

void AnimationTest::documentAtAppliesAnimations()
{
    registerLinearDouble();
    const auto timeline = m_document->timeline();
    Animation *animation = timeline->addAnimation("level");
    animation->addKey(10, 0.0);
    animation->addKey(20, 100.0);
    // Repeated calls reuse the one frame and write the animated value into it each time.
    for (int i = 0; i < 2; ++i) {
        const auto frame = timeline->documentAt(5);
        QCOMPARE(frame->model()->dataProperty("level"), QVariant(25.0));
    }
    QCOMPARE(timeline->documentAt(15)->model()->dataProperty("level"), QVariant(50.0));
    // Values are written to the frame, so the document's own level stays at 50.
    QCOMPARE(m_document->model()->dataProperty("level"), QVariant(50.0));
}

void AnimationTest::frameDocumentNeedsInvokableConstructor()
{
    // A plain Document's class cannot be built from one UndoStackPtr, so making its frame throws
    // with the show flag.
    Document plain(nullptr, {}, UndoStackPtr());
    try {
        plain.timeline()->frameDocument();
        QFAIL("made a frame document");
    } catch (const error::exception &e) {
        QCOMPARE(QString(e.what()), QString("Document construction failed."));
        QCOMPARE(e.flag, toolbox::error::show);
    }
}

void AnimationTest::timelineRoundTrip()
{
    registerLinearDouble();
    Animation *animation = m_document->timeline()->addAnimation("level");
    animation->addKey(10, 0.0);
    // A text value on a double animation is stored and read back as text.
    animation->addKey(20, "text");
    const auto storage = std::make_shared<MapStorage>();
    // The document's map, timeline included, goes into the storage and is then loaded into a
    // second document.
    m_document->serialize(storage, QVariant());

    SceneDocument loaded(UndoStackPtr(new QUndoStack));
    loaded.deserialize(storage);
    const auto animations = loaded.timeline()->animations();
    QCOMPARE(animations.size(), std::size_t(1));
    QCOMPARE(animations.front()->keyPath(), QString("level"));
    QCOMPARE(animations.front()->interpolator(), QString("double.linear"));
    const auto keys = animations.front()->keys();
    QCOMPARE(keys.size(), std::size_t(2));
    QCOMPARE(keys.at(0)->time(), Time(10));
    QCOMPARE(keys.at(1)->value(), QVariant("text"));
    // The loaded timeline serialises to the same map as the saved one.
    QCOMPARE(loaded.timeline()->serialize(), m_document->timeline()->serialize());
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
