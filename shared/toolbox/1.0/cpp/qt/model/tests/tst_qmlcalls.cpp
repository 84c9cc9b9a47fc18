/*
 * Checks that exceptions raised inside calls QML makes into stores become recorded error events. A
 * handler installed once appends every event to a process-wide vector, which is cleared before
 * each test. runFromQml builds a small component whose onCompleted runs the statement and then
 * sets a flag, so the flag is true only if execution got past the statement.
 */
#include "toolbox/error/dispatcher.h"
#include "toolbox/qt/model/animation/animation.h"
#include "toolbox/qt/model/animation/key.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/submodelslist.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <stdexcept>

using namespace toolbox;
using namespace toolbox::qt::model;

namespace {

std::vector<error::event> &events()
{
    // A function-local static, so it exists before the handler first uses it and lasts for the
    // whole process.
    static std::vector<error::event> list;
    return list;
}

// Runs a QML statement on `target` and tells whether QML went on after it.
bool runFromQml(QObject *target, const QString &statement)
{
    QQmlEngine engine;
    // Exposes the store under the name target, which every statement refers to.
    engine.rootContext()->setContextProperty("target", target);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml 2.15\n"
                                     "QtObject {\n"
                                     "    property bool wentOn: false\n"
                                     "    Component.onCompleted: { %1; wentOn = true }\n"
                                     "}\n")
                              .arg(statement)
                              .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    // A component that fails to compile gives null; its errors are printed and the run counts as
    // not having gone on.
    if (!object)
        qWarning() << component.errorString();
    return object && object->property("wentOn").toBool();
}

} // namespace

// Where QML calls into the stores, what is thrown is raised as an error event and QML goes on.
class QmlCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void appendOfUnknownClass();
    void propertyWrites_data();
    void propertyWrites();

private:
    Document m_document { nullptr, {}, UndoStackPtr() };
};

// Added once per process; init empties the recorded events before each test, so the counts start
// at zero.
void QmlCallsTest::initTestCase()
{
    error::add_handler([](const error::event &e) { events().push_back(e); });
}

void QmlCallsTest::init()
{
    events().clear();
}

void QmlCallsTest::appendOfUnknownClass()
{
    SubmodelsList list(&m_document);
    // Appending an unknown class name must add nothing and raise exactly one shown warning that
    // names the class with a trailing '*'.
    QVERIFY(runFromQml(&list, "target.append('No::Such')"));
    QCOMPARE(list.count(), 0);
    QCOMPARE(events().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(events().front().message),
             QString("No::Such* is unknown to the meta system."));
    QCOMPARE(events().front().flags, toolbox::error::shownWarning);
}

void QmlCallsTest::propertyWrites_data()
{
    QTest::addColumn<bool>("onKey");
    QTest::addColumn<QString>("statement");
    QTest::newRow("key time") << true << "target.time = 5";
    QTest::newRow("key value") << true << "target.value = 'text'";
    QTest::newRow("animation key path") << false << "target.keyPath = 'level'";
    QTest::newRow("animation interpolator") << false << "target.interpolator = 'double.smooth'";
}

// A receiver of the change that throws stands for anything the write can meet.
void QmlCallsTest::propertyWrites()
{
    QFETCH(bool, onKey);
    QFETCH(QString, statement);
    animation::Key key(&m_document);
    animation::Animation animation(&m_document);
    // Key and Animation are both DataStores, so one test body covers writes on either; onKey picks
    // the one QML writes to.
    DataStore *target = onKey ? static_cast<DataStore *>(&key) : &animation;
    // The rows expect each write to emit dataPropertyChanged, so this receiver throws exactly once
    // during the write.
    connect(target, &DataStore::dataPropertyChanged, [] { throw std::runtime_error("receiver failed"); });
    QVERIFY(runFromQml(target, statement));
    QCOMPARE(events().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(events().front().message), QString("receiver failed"));
}

QTEST_MAIN(QmlCallsTest)
#include "tst_qmlcalls.moc"
