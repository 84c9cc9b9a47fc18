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
#include "support/modalanswerer.h"
#include "tests/support/itempictures.h"
#include "tests/support/quicktestrunner.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {

struct VistrelHarness
{
    void prepare(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("harness"), &answerer);
        engine->rootContext()->setContextProperty(QStringLiteral("drops"), &drops);
        engine->rootContext()->setContextProperty(QStringLiteral("pictures"), &pictures);
    }

    ModalAnswerer answerer;
    DropSender drops;
    ItemPictures pictures;
};

} // namespace

int main(int argc, char **argv)
{
    return runQuickTests<VistrelHarness>(argc, argv, "vistrel_quicktests", QUICK_TEST_SOURCE_DIR);
}
