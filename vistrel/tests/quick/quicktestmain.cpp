// Runs libVistrel's QML tests with Qt Quick Test, in one process, headless.
//
// To add a QML test, put a file named tst_<what>.qml with a TestCase into this folder; the next run
// picks it up (run one with "-input <file>", one function with "TestCaseName::test_function").
// A TestCase is not shown itself: items that a test clicks must live in a visible Item, so make the
// file's root an Item holding the TestCase (see tst_textcontextmenu.qml).
// Every test's engine can import RavelinUI and RavelinUI.Composite at any version, and sees the
// context property "harness" (ModalAnswerer):
//   harness.answerNext({ accept: true, file: path, color: c }) before a call that opens a modal
//   dialog (an alert, a file or colour dialog) answers it from a timer; harness.lastModal then says
//   what the dialog showed;
//   harness.openMenu() describes the open popup menu ("Cut/1/Ctrl+X;-;..."),
//   harness.triggerMenuEntry(name) chooses an entry and harness.closeMenus() closes it.
// "drops" (DropSender): drops.drop(item, x, y, urls) drops URLs on an item;
// and "pictures" (ItemPictures): pictures.take(item).pixel(x, y) is the colour that the item draws at
// (x, y), for tests of what a person would see (TestCase.grabImage is empty on the headless platform).
// Ui has no hosting widget here, so its alerts are application-modal and need answering.

#include "support/dropsender.h"
#include "support/itempictures.h"
#include "support/modalanswerer.h"
#include "vistrel/qmlwidget.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class QuickTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(":/qml-shared"));
        engine->rootContext()->setContextProperty(QStringLiteral("harness"), &answerer);
        engine->rootContext()->setContextProperty(QStringLiteral("drops"), &drops);
        engine->rootContext()->setContextProperty(QStringLiteral("pictures"), &pictures);
    }

private:
    ModalAnswerer answerer;
    DropSender drops;
    ItemPictures pictures;
};

int main(int argc, char **argv)
{
    // Ui makes widgets, so the application object must be a QApplication, made before Qt Quick Test
    // would make a plain one; the first QmlWidget registers Ui with the module.
    QApplication application(argc, argv);
    delete new QmlWidget(nullptr);
    QuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "vistrel_quicktests", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "quicktestmain.moc"
