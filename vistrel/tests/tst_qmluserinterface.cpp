/*
 * Tests the Ui singleton that RavelinUI gives QML. Each test wraps one JavaScript statement in a
 * small QML object, using runSnippet, and calls that object's run function. The statement runs
 * either in a shown QmlWidget's engine or in a bare engine that has no widget. A ModalAnswerer is
 * primed with the answer for the next modal and records what that modal showed, and the tests
 * compare those recorded fields. A CallCounter exposed as "counter" lets QML callbacks prove
 * whether they ran.
 */
#include "support/modalanswerer.h"
#include "support/qmlsnippet.h"
#include "tests/support/generouswait.h"
#include "vistrel/qmlwidget.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Counts the calls that QML callbacks make, so a test sees whether a callback ran at all.
class CallCounter : public QObject
{
    Q_OBJECT
public:
    // Reached from QML through the snippet's act() function, which calls counter.hit().
    Q_INVOKABLE void hit() { ++count; }
    int count = 0;
};

// The Ui singleton: alerts as sheets or application-modal, context menus built from QML arrays,
// the colour dialog, and callbacks that never outlive their engine.
class TestQmlUserInterface : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alerts_data();
    void alerts();
    void alertCallbackAfterHostGone();
    void popupMenu_data();
    void popupMenu();
    void popupActionRunsOnlyWhileEngineLives_data();
    void popupActionRunsOnlyWhileEngineLives();
    void colorDialog_data();
    void colorDialog();

private:
    std::unique_ptr<QmlWidget> shownWidget();
};

namespace {

// The %1 is replaced by the statement under test. The answers property lets a callback written
// inline leave a visible count, and act() only works when a "counter" context property exists.
const char *const uiSnippet = "import QtQuick 2.9\n"
                              "import RavelinUI 2.1\n"
                              "QtObject {\n"
                              "    property int answers: 0\n"
                              "    function act() { counter.hit() }\n"
                              "    function run() { %1 }\n"
                              "}\n";

// An engine where Ui has no hosting widget, as QML outside any QmlWidget sees it.
std::unique_ptr<QQmlEngine> engineWithoutWidget(CallCounter *counter)
{
    auto engine = std::make_unique<QQmlEngine>();
    // This is the resource path where the RavelinUI module's qmldir lives, so "import RavelinUI"
    // resolves without a QmlWidget.
    engine->addImportPath(QStringLiteral(":/qml-shared"));
    engine->rootContext()->setContextProperty(QStringLiteral("counter"), counter);
    return engine;
}

std::unique_ptr<QObject> runSnippet(QQmlEngine *engine, const QString &statement)
{
    // The holder owns whatever QmlSnippet::create returns. If creation fails it holds null, run is
    // skipped, and the caller's QVERIFY(holder) fails.
    std::unique_ptr<QObject> holder(QmlSnippet::create(engine, QString::fromUtf8(uiSnippet).arg(statement)));
    if (holder)
        QMetaObject::invokeMethod(holder.get(), "run");
    return holder;
}

// Counts every live QMenu in the application. Tests use it to prove that a menu was never built,
// or that it has closed.
int menuCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<QMenu *>(widget) ? 1 : 0;
    return count;
}

} // namespace

std::unique_ptr<QmlWidget> TestQmlUserInterface::shownWidget()
{
    auto widget = std::make_unique<QmlWidget>(nullptr);
    widget->resize(300, 200);
    widget->show();
    // Failure only warns, because QVERIFY returns from the function and cannot be used in a
    // function that returns a value.
    if (!QTest::qWaitForWindowExposed(widget.get(), generousWait))
        qWarning() << "The widget never showed";
    return widget;
}

void TestQmlUserInterface::initTestCase()
{
    // Constructs one QmlWidget before any test runs, so the first-construction set-up that makes
    // Ui importable has happened even for tests that only use a bare engine.
    QmlWidget registersUi(nullptr);
}

void TestQmlUserInterface::alerts_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("sheet");
    // The icon is stored as an int so it can be compared with the integer the answerer records.
    QTest::addColumn<int>("icon");
    QTest::newRow("information as a sheet") << "showInfoMessage" << true << int(QMessageBox::Information);
    QTest::newRow("error as a sheet") << "showErrorMessage" << true << int(QMessageBox::Critical);
    QTest::newRow("information without a widget")
            << "showInfoMessage" << false << int(QMessageBox::Information);
    QTest::newRow("error without a widget") << "showErrorMessage" << false << int(QMessageBox::Critical);
}

void TestQmlUserInterface::alerts()
{
    QFETCH(QString, call);
    QFETCH(bool, sheet);
    QFETCH(int, icon);

    CallCounter counter;
    // Exactly one of widget or plain is created: sheet rows use the shown widget's engine, and the
    // other rows use a bare engine.
    std::unique_ptr<QmlWidget> widget = sheet ? shownWidget() : nullptr;
    std::unique_ptr<QQmlEngine> plain = sheet ? nullptr : engineWithoutWidget(&counter);
    QQmlEngine *engine = sheet ? widget->engine() : plain.get();

    ModalAnswerer answerer;
    // The answer must be queued before run, because the alert opens while run executes.
    answerer.answerNext(QVariantMap { { "accept", true } });
    std::unique_ptr<QObject> holder = runSnippet(
            engine, QStringLiteral("Ui.%1(\"Title\", \"Text\", function() { answers += 1 })").arg(call));
    QVERIFY(holder);
    // Without a widget the alert is application-modal, and its callback has already run by the
    // time run returns. A sheet is answered later, so answers is still 0 here and the next line
    // waits for it to reach 1.
    QCOMPARE(holder->property("answers").toInt(), sheet ? 0 : 1);
    QTRY_COMPARE_WITH_TIMEOUT(holder->property("answers").toInt(), 1, generousWait);

    const QVariantMap shown = answerer.lastModal();
    QCOMPARE(shown.value("type").toString(), QStringLiteral("message"));
    // A sheet is window-modal and has a parent; an alert without a widget is application-modal and
    // has none.
    QCOMPARE(shown.value("modality").toInt(), int(sheet ? Qt::WindowModal : Qt::ApplicationModal));
    QCOMPARE(shown.value("parented").toBool(), sheet);
    QCOMPARE(shown.value("text").toString(), QStringLiteral("Title"));
    QCOMPARE(shown.value("informativeText").toString(), QStringLiteral("Text"));
    QCOMPARE(shown.value("icon").toInt(), icon);
    QCOMPARE(shown.value("buttons").toStringList(), QStringList { "OK" });
}

void TestQmlUserInterface::alertCallbackAfterHostGone()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The QmlWidget is a child of a separate window, so deleting it leaves a live window behind
    // for the pending sheet.
    auto *widget = new QmlWidget(nullptr, &window);
    layout->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, generousWait));

    CallCounter counter;
    widget->setContextProperty("counter", &counter);
    std::unique_ptr<QObject> holder = runSnippet(widget->engine(), "Ui.showInfoMessage(\"T\", \"X\", act)");
    QVERIFY(holder);
    // The QML object and its hosting widget are both destroyed while the sheet is still open and
    // unanswered. The answerer is only created afterwards.
    holder.reset();
    delete widget;

    ModalAnswerer answerer;
    QSignalSpy answered(&answerer, &ModalAnswerer::answered);
    answerer.answerNext(QVariantMap { { "accept", true } });
    // Waits until the orphaned sheet has actually been answered. processEvents then lets any
    // queued callback run before the count is checked, and act must not have run.
    QVERIFY(answered.wait(generousWait));
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 0);
}

void TestQmlUserInterface::popupMenu_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("menu");

    // The expected menu text is one entry per part, joined by ';'. Each entry reads as
    // name/enabled flag/shortcut text, a separator appears as '-', and an empty string means no
    // menu may appear at all.
    QTest::newRow("empty array") << "[]"
                                 << "";
    QTest::newRow("no known entry type") << "[{ type: 'submenu' }, 5, 'Cut']"
                                         << "";
    QTest::newRow("not an array") << "({ name: 'Cut', action: act })"
                                  << "";
    // An entry given only an action is named Untitled and is enabled.
    QTest::newRow("defaults") << "[{ action: act }]"
                              << "Untitled/1/";
    // When there is no action the entry is disabled, even though enabled is true.
    QTest::newRow("no action though enabled") << "[{ name: 'A', enabled: true }]"
                                              << "A/0/";
    QTest::newRow("truthy text enables") << "[{ name: 'A', enabled: 'some text', action: act }]"
                                         << "A/1/";
    QTest::newRow("empty text disables") << "[{ name: 'A', enabled: '', action: act }]"
                                         << "A/0/";
    QTest::newRow("standard key") << "[{ name: 'Copy', shortcut: StandardKey.Copy, action: act }]"
                                  << "Copy/1/Ctrl+C";
    QTest::newRow("key text") << "[{ name: 'Go', shortcut: 'Ctrl+G', action: act }]"
                              << "Go/1/Ctrl+G";
    QTest::newRow("other shortcut") << "[{ name: 'Go', shortcut: true, action: act }]"
                                    << "Go/1/";
    QTest::newRow("separator between items")
            << "[{ name: 'A', action: act }, { type: 'separator' }, { type: 'item', name: 'B', action: act }]"
            << "A/1/;-;B/1/";
}

void TestQmlUserInterface::popupMenu()
{
    QFETCH(QString, items);
    QFETCH(QString, menu);

    std::unique_ptr<QmlWidget> widget = shownWidget();
    CallCounter counter;
    widget->setContextProperty("counter", &counter);
    std::unique_ptr<QObject> holder
            = runSnippet(widget->engine(), QStringLiteral("Ui.showPopupMenu(10, 20, %1)").arg(items));
    QVERIFY(holder);
    // With nothing expected, one round of event processing must leave no QMenu behind.
    if (menu.isEmpty()) {
        QCoreApplication::processEvents();
        QCOMPARE(menuCount(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(ModalAnswerer::openMenu(), menu, generousWait);
    // Closing the menu without choosing an entry must not call the action.
    ModalAnswerer::closeMenus();
    QTRY_COMPARE_WITH_TIMEOUT(menuCount(), 0, generousWait);
    QCOMPARE(counter.count, 0);
}

void TestQmlUserInterface::popupActionRunsOnlyWhileEngineLives_data()
{
    QTest::addColumn<bool>("engineGone");
    QTest::addColumn<int>("calls");
    QTest::newRow("engine alive") << false << 1;
    QTest::newRow("engine gone") << true << 0;
}

void TestQmlUserInterface::popupActionRunsOnlyWhileEngineLives()
{
    QFETCH(bool, engineGone);
    QFETCH(int, calls);

    CallCounter counter;
    std::unique_ptr<QQmlEngine> engine = engineWithoutWidget(&counter);
    std::unique_ptr<QObject> holder
            = runSnippet(engine.get(), "Ui.showPopupMenu(10, 20, [{ name: 'Run', action: act }])");
    QVERIFY(holder);
    QTRY_COMPARE_WITH_TIMEOUT(ModalAnswerer::openMenu(), QStringLiteral("Run/1/"), generousWait);
    // Destroying the QML object and its engine while the menu stays open must stop the action from
    // running. The "engine gone" row therefore expects 0 calls instead of 1.
    if (engineGone) {
        holder.reset();
        engine.reset();
    }
    QVERIFY(ModalAnswerer::triggerMenuEntry("Run"));
    QCOMPARE(counter.count, calls);
    // The menu closes after the entry is triggered, whether or not the action ran.
    QTRY_COMPARE_WITH_TIMEOUT(menuCount(), 0, generousWait);
}

void TestQmlUserInterface::colorDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("result");
    QTest::newRow("accepted") << true << "#123456";
    // A cancelled dialog returns undefined to JavaScript, and the snippet turns that into the text
    // "undefined".
    QTest::newRow("cancelled") << false << "undefined";
}

void TestQmlUserInterface::colorDialog()
{
    QFETCH(bool, accept);
    QFETCH(QString, result);

    std::unique_ptr<QmlWidget> widget = shownWidget();
    ModalAnswerer answerer;
    // The colour given here is what an accepted dialog hands back to QML.
    answerer.answerNext(QVariantMap { { "accept", accept }, { "color", QColor("#123456") } });
    std::unique_ptr<QObject> holder(QmlSnippet::create(widget->engine(),
                                                       "import QtQml 2.2\n"
                                                       "import RavelinUI 2.1\n"
                                                       "QtObject {\n"
                                                       "    property string result\n"
                                                       "    function run() {\n"
                                                       "        var picked = Ui.openColorDialog(\"red\")\n"
                                                       "        result = picked === undefined ? \"undefined\""
                                                       " : picked.toString()\n"
                                                       "    }\n"
                                                       "}\n"));
    QVERIFY(holder);
    // openColorDialog returns before invokeMethod does, so result can be compared straight away
    // without waiting.
    QMetaObject::invokeMethod(holder.get(), "run");
    QCOMPARE(holder->property("result").toString(), result);
    // The recorded colour is the initial "red" passed to openColorDialog, not the answered one.
    // The dialog is application-modal and yet still has a parent.
    QCOMPARE(answerer.lastModal().value("color").value<QColor>(), QColor("red"));
    QCOMPARE(answerer.lastModal().value("modality").toInt(), int(Qt::ApplicationModal));
    QVERIFY(answerer.lastModal().value("parented").toBool());
}

QTEST_MAIN(TestQmlUserInterface)
#include "tst_qmluserinterface.moc"
