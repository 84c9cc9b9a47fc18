/*
 * Tests QmlDialog by writing small QML files, each under a new name in a temporary folder, and
 * opening them with or without a GeometryPresenter. The presenter keeps geometry in a map, counts
 * restores, can throw on save, and records in a file-scope flag whether the QML engine still
 * existed when it was destroyed. Geometry tests show the dialog and wait for the restore count
 * before they compare, because restoring finishes some time after show().
 */
#include "support/modalanswerer.h"
#include "tests/support/generouswait.h"
#include "vistrel/iqmldialogserialization.h"
#include "vistrel/qmldialog.h"
#include "vistrel/qmlwidget.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScreen>
#include <QtTest>

#include <climits>
#include <stdexcept>

namespace {

// A resizable dialog that keeps its geometry under "Dialog".
const char restoringDialog[]
        = "Item { property bool resizable: true; property string serializeTo: \"Dialog\";"
          " property size minimumSize: Qt.size(50, 50); width: 320; height: 240 }";

// Set by a presenter as it goes: whether the QML engine it was shown in still existed.
bool engineAliveWhenPresenterWent = false;

} // namespace

// A presenter that keeps the dialog's geometry in memory and can close the dialog from QML.
class GeometryPresenter : public QObject, public IQmlDialogSerialization
{
    Q_OBJECT
    Q_INTERFACES(IQmlDialogSerialization)
public:
    // The flag is written in the destructor so that qmlGoesBeforePresenter can read it after the
    // presenter has gone; a null QPointer here means the engine went first.
    ~GeometryPresenter() override { engineAliveWhenPresenterWent = !engine.isNull(); }

    QVariant load(const QString &key, const QVariant &defaultValue) override
    {
        // A missing key gives back the caller's default, so an empty map looks like no saved
        // geometry.
        return stored.value(key, defaultValue);
    }
    void save(const QString &key, const QVariant &value) override
    {
        // Throwing here exercises the dialog's handling of a failing store; the map is left
        // untouched.
        if (failToSave)
            throw std::runtime_error("The store is read-only");
        stored.insert(key, value);
    }
    // Tests wait on this count, because the restore lands only after show().
    void geometryRestored() override { ++restores; }

    // Callable from QML as presenter.close(); the emit returns at once, and
    // presenterClosesDialogAfterHandler checks that the dialog hides only later.
    Q_INVOKABLE void close() { emit closed(); }

    QVariantMap stored;
    int restores = 0;
    bool failToSave = false;
    // Set by a test to the dialog's engine; the QPointer turns null when that engine is destroyed.
    QPointer<QQmlEngine> engine;

signals:
    void closed();
};

// The dialog host: window set-up from the QML root, geometry memory, closing and the order in which
// the QML and the presenter go.
class TestQmlDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void title_data();
    void title();
    void windowSetUp_data();
    void windowSetUp();
    void restoresGeometry_data();
    void restoresGeometry();
    void restoresGeometryTallerThanInt();
    void savesGeometryForTheNextDialog();
    void failedSaveStaysInside();
    void presenterClosesDialogAfterHandler();
    void firstCloseOnlyDismissesMenus();
    void qmlGoesBeforePresenter();

private:
    QUrl fixture(const QString &qml);
    // Holds the fixture files for the whole run; fixtures numbers them so that each call writes a
    // file of its own.
    QTemporaryDir folder;
    int fixtures = 0;
};

QUrl TestQmlDialog::fixture(const QString &qml)
{
    // Numbering gives each call a new file: dialog1.qml, dialog2.qml and so on.
    QFile file(folder.filePath(QStringLiteral("dialog%1.qml").arg(++fixtures)));
    if (!file.open(QIODevice::WriteOnly))
        qWarning() << "Cannot write" << file.fileName();
    // Every fixture imports QtQuick 2.9 and the UI module at 2.1 ahead of the given root item.
    file.write("import QtQuick 2.9\nimport RavelinUI 2.1\n" + qml.toUtf8());
    return QUrl::fromLocalFile(file.fileName());
}

void TestQmlDialog::initTestCase()
{
    QVERIFY(folder.isValid());
    // The geometry rows read the primary screen, so a run without one stops here.
    QVERIFY(QGuiApplication::primaryScreen());
}

void TestQmlDialog::title_data()
{
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QString>("title");
    QTest::newRow("no title") << "Item {}"
                              << "Untitled";
    QTest::newRow("title") << "Item { property string title: \"Settings\" }"
                           << "Settings";
    // A title that is not a string falls back to Untitled, just as a missing one does.
    QTest::newRow("null title") << "Item { property var title: null }"
                                << "Untitled";
}

void TestQmlDialog::title()
{
    QFETCH(QString, qml);
    QFETCH(QString, title);

    QmlDialog dialog(fixture(qml), nullptr);
    QCOMPARE(dialog.windowTitle(), title);
    // Only a root that declares title can change it; the window title then follows the change
    // while the dialog lives.
    if (QQmlProperty(dialog.widget()->rootObject(), "title").isValid()) {
        dialog.widget()->rootObject()->setProperty("title", "Changed");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Changed"));
    }
}

void TestQmlDialog::windowSetUp_data()
{
    QTest::addColumn<QString>("qml");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("size");

    // A root with no size gives 800 x 600, both as the minimum and as the cap of a fixed dialog.
    QTest::newRow("no size, fixed") << "Item {}" << false << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("fixed size") << "Item { width: 300; height: 200 }" << false << QSize(300, 200)
                                << QSize(300, 200);
    // A resizable root without minimumSize gets a 400 x 300 minimum.
    QTest::newRow("resizable, no minimum")
            << "Item { property bool resizable: true; width: 500; height: 400 }" << true << QSize(400, 300)
            << QSize(500, 400);
    QTest::newRow("resizable with minimum")
            << "Item { property bool resizable: true; property size minimumSize: Qt.size(200, 100);"
               " width: 500; height: 400 }"
            << true << QSize(200, 100) << QSize(500, 400);
    // A minimumSize that is not a size gives a 0 x 0 minimum rather than an error.
    QTest::newRow("resizable, minimum not a size")
            << "Item { property bool resizable: true; property var minimumSize: \"large\";"
               " width: 500; height: 400 }"
            << true << QSize(0, 0) << QSize(500, 400);
}

void TestQmlDialog::windowSetUp()
{
    QFETCH(QString, qml);
    QFETCH(bool, resizable);
    QFETCH(QSize, minimum);
    QFETCH(QSize, size);

    QmlDialog dialog(fixture(qml), nullptr);
    QCOMPARE(dialog.minimumSize(), minimum);
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), resizable);
    QCOMPARE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), !resizable);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A resizable dialog takes the root's size as its base size and has no maximum; a fixed one is
    // capped at that size.
    if (resizable) {
        QCOMPARE(dialog.baseSize(), size);
        QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    } else {
        QCOMPARE(dialog.maximumSize(), size);
    }
}

void TestQmlDialog::restoresGeometry_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Because right() and bottom() are the last pixels, this top-left leaves exactly 50 x 50 of
    // the 300 x 200 rectangle on the screen; a 1920 x 1080 screen gives (1870, 1030).
    const QRect corner(screen.right() - 49, screen.bottom() - 49, 300, 200);
    QRect centred(0, 0, 300, 200);
    centred.moveCenter(screen.center());

    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("on the screen") << QVariant(QRect(100, 80, 300, 200)) << QRect(100, 80, 300, 200);
    // 50 x 50 on the screen is too little, so the dialog is centred; moved up one row, 50 x 51 is
    // on the screen and the stored place is kept.
    QTest::newRow("50 x 50 corner") << QVariant(corner) << centred;
    QTest::newRow("one row more") << QVariant(corner.translated(0, -1)) << corner.translated(0, -1);
    QTest::newRow("off every screen") << QVariant(QRect(-5000, -5000, 300, 200)) << centred;
    // An invalid expected rectangle means the dialog keeps where show() put it, yet restores still
    // counts one.
    QTest::newRow("not a rectangle") << QVariant(QStringLiteral("junk")) << QRect();
    QTest::newRow("nothing stored") << QVariant() << QRect();
}

void TestQmlDialog::restoresGeometry()
{
    QFETCH(QVariant, stored);
    QFETCH(QRect, geometry);

    auto presenter = QSharedPointer<GeometryPresenter>::create();
    if (stored.isValid())
        presenter->stored.insert("Dialog", stored);
    QmlDialog dialog(fixture(restoringDialog), presenter);
    dialog.show();
    // Read before the restore, this is the geometry to expect when nothing usable was stored.
    const QRect shown = dialog.geometry();
    QTRY_COMPARE_WITH_TIMEOUT(presenter->restores, 1, generousWait);
    QCOMPARE(dialog.geometry(), geometry.isValid() ? geometry : shown);
}

// A stored rectangle taller than int counts is centred, no taller than the screen (the window system
// may then move it by its frame), and nothing overflows on the way.
void TestQmlDialog::restoresGeometryTallerThanInt()
{
    auto presenter = QSharedPointer<GeometryPresenter>::create();
    // From INT_MIN to INT_MAX is more rows than an int can count; the width is 300.
    presenter->stored.insert("Dialog", QRect(QPoint(5000, INT_MIN), QPoint(5299, INT_MAX)));
    QmlDialog dialog(fixture(restoringDialog), presenter);
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(presenter->restores, 1, generousWait);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The width of 300 is kept and the height is cut to the screen's.
    QCOMPARE(dialog.geometry().size(), QSize(300, screen.height()));
    QCOMPARE(dialog.geometry().center().x(), screen.center().x());
}

void TestQmlDialog::savesGeometryForTheNextDialog()
{
    const QUrl url = fixture(restoringDialog);
    auto presenter = QSharedPointer<GeometryPresenter>::create();
    auto *first = new QmlDialog(url, presenter);
    first->show();
    QTRY_COMPARE_WITH_TIMEOUT(presenter->restores, 1, generousWait);
    // The new geometry is set after the first restore, so the restore cannot overwrite it.
    first->setGeometry(120, 130, 310, 210);
    delete first;
    // Deleting the dialog is what saves its geometry, so the map is read right after the delete.
    QCOMPARE(presenter->stored.value("Dialog").toRect(), QRect(120, 130, 310, 210));

    QmlDialog second(url, presenter);
    second.show();
    QTRY_COMPARE_WITH_TIMEOUT(presenter->restores, 2, generousWait);
    // The second dialog, with the same key and presenter, opens where the first one was left.
    QCOMPARE(second.geometry(), QRect(120, 130, 310, 210));
}

void TestQmlDialog::failedSaveStaysInside()
{
    auto presenter = QSharedPointer<GeometryPresenter>::create();
    presenter->failToSave = true;
    // The failed save must reach the log as a warning that carries the exception's text; the test
    // fails if that warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("geometry was not saved.*read-only"));
    // A dialog that was never shown and is not resizable still tries to save on deletion, because
    // it has serializeTo; the delete must return normally.
    delete new QmlDialog(fixture("Item { property string serializeTo: \"Dialog\" }"), presenter);
    QVERIFY(presenter->stored.isEmpty());
}

void TestQmlDialog::presenterClosesDialogAfterHandler()
{
    auto presenter = QSharedPointer<GeometryPresenter>::create();
    QmlDialog dialog(fixture("Item {\n"
                             "    property bool stillShown\n"
                             "    function finish() { presenter.close(); stillShown = presenter !== null }\n"
                             "}"),
                     presenter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, generousWait));
    // finish() calls close and then reads presenter in the same handler; stillShown being true
    // shows the presenter was still there, and the dialog hides only after the handler has
    // returned.
    QMetaObject::invokeMethod(dialog.widget()->rootObject(), "finish");
    QVERIFY(dialog.widget()->rootObject()->property("stillShown").toBool());
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), generousWait);
}

void TestQmlDialog::firstCloseOnlyDismissesMenus()
{
    QmlDialog dialog(fixture("Item {\n"
                             "    function openMenu() { Ui.showPopupMenu(20, 20, [{ name: \"Copy\","
                             " action: function() {} }]) }\n"
                             "}"),
                     nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, generousWait));
    QMetaObject::invokeMethod(dialog.widget()->rootObject(), "openMenu");
    // The menu may appear later, so the test polls; "Copy/1/" is one enabled entry with no
    // shortcut.
    QTRY_COMPARE_WITH_TIMEOUT(ModalAnswerer::openMenu(), QStringLiteral("Copy/1/"), generousWait);

    // With a menu open, the first close() returns false, keeps the dialog and only closes the
    // menu; the second closes the dialog as rejected.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QCOMPARE(ModalAnswerer::openMenu(), QString());
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestQmlDialog::qmlGoesBeforePresenter()
{
    auto presenter = QSharedPointer<GeometryPresenter>::create();
    // The QML binds to presenter.objectName, so the engine refers to the presenter for as long as
    // it runs.
    auto *dialog = new QmlDialog(fixture("Item { property string shown: presenter.objectName }"), presenter);
    presenter->engine = dialog->widget()->engine();
    // Once the test's reference is dropped, the presenter can only go when the dialog lets go of
    // it.
    presenter.reset();
    // Preset to true, so a false afterwards can only come from the destructor finding the engine
    // gone.
    engineAliveWhenPresenterWent = true;
    delete dialog;
    // The engine must be destroyed before the presenter, so the QML never outlives the object it
    // binds to.
    QVERIFY(!engineAliveWhenPresenterWent);
}

QTEST_MAIN(TestQmlDialog)
#include "tst_qmldialog.moc"
