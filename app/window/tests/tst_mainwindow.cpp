// The main window: its frame, the screen and title of each mode, the position it keeps per mode and
// a close that only dismisses an open pop-up menu.

#include "commandline/commandline.h"
#include "controller/appcontroller.h"
#include "window/mainwindow.h"

#include <QMenu>
#include <QQmlContext>
#include <QQuickWidget>
#include <QtTest>

#include <climits>

namespace {

// Puts the program name and at most one option through the shared command-line parser.
// StartedWindow reads its mode from there, so each test calls this before it makes a window.
void startIn(const QString &option)
{
    QStringList arguments { "Velumo" };
    if (!option.isEmpty())
        arguments << option;
    CommandLine::instance().parse(arguments);
}

// The window of the mode last started in, made as the controller makes it.
class StartedWindow : public MainWindow
{
public:
    StartedWindow() : MainWindow(CommandLine::instance().mode(), appSettings(), AppController::instance()) { }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set first, because Settings names its store from these two names.
        QCoreApplication::setOrganizationName("Quillmoor");
        QCoreApplication::setApplicationName("Velumo");
        startIn(QString());
        QVERIFY(AppController::instance());
    }
    // Released once after all tests, since each window only borrows the controller as its screens'
    // app.
    void cleanupTestCase() { AppController::releaseInstance(); }
    void init()
    {
        // Both position keys are cleared before each test so that a point stored by one row cannot
        // move the window in the next.
        appSettings()->removeValue("PluginWindowPos");
        appSettings()->removeValue("InstallerWindowPos");
    }

    void frame()
    {
        StartedWindow window;
        QCOMPARE(window.windowTitle(), QString("Velumo"));
        QCOMPARE(window.minimumSize(), QSize(650, 400));
        QCOMPARE(window.maximumSize(), QSize(650, 400));
        const Qt::WindowFlags flags = window.windowFlags();
        // Only the window-type bits must equal Qt::Dialog; the hint flags are checked one at a
        // time.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Called through the meta-object, as the QML screens call it. The new size becomes both
        // the minimum and the maximum, so the window stays fixed.
        QVERIFY(QMetaObject::invokeMethod(&window, "resize", Q_ARG(int, 600), Q_ARG(int, 430)));
        QCOMPARE(window.minimumSize(), QSize(600, 430));
        QCOMPARE(window.maximumSize(), QSize(600, 430));
    }

    void screenAndTitleByMode_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QUrl>("screen");
        // The option picks the mode: "--pipe=x" starts the label window and no option starts the
        // installer window, each with its own title and QML file.
        QTest::newRow("label window") << "--pipe=x"
                                      << "Velumo Plugin" << QUrl("qrc:/qml/PluginUI.qml");
        QTest::newRow("installer window") << ""
                                          << "Velumo Plugin Installer" << QUrl("qrc:/qml/InstallerUI.qml");
    }
    void screenAndTitleByMode()
    {
        QFETCH(QString, option);
        QFETCH(QString, title);
        QFETCH(QUrl, screen);
        startIn(option);
        StartedWindow window;
        window.initialise();
        QCOMPARE(window.windowTitle(), title);
        auto *widget = qobject_cast<QQuickWidget *>(window.centralWidget());
        QVERIFY(widget);
        QCOMPARE(widget->source(), screen);
        QCOMPARE(widget->status(), QQuickWidget::Ready);
        // The screens' app must be the controller that StartedWindow handed to the window.
        QCOMPARE(widget->rootContext()->contextProperty("app").value<QObject *>(), AppController::instance());
    }

    void positionPerMode_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("shown");
        // The offscreen platform has one 800 x 600 screen.
        QTest::newRow("first start") << "--pipe=x"
                                     << "" << QPoint() << QPoint(50, 50);
        // A stored point is used as it is when the 650 x 400 window fits there: (100, 80) reaches
        // to (750, 480), which is inside 800 x 600.
        QTest::newRow("label window's own") << "--pipe=x"
                                            << "PluginWindowPos" << QPoint(100, 80) << QPoint(100, 80);
        QTest::newRow("installer's is not the label window's")
                << "--pipe=x"
                << "InstallerWindowPos" << QPoint(100, 80) << QPoint(50, 50);
        QTest::newRow("installer window's own") << ""
                                                << "InstallerWindowPos" << QPoint(120, 20) << QPoint(120, 20);
        // Off every screen the window is centred on the primary screen: ((800 - 650) / 2, (600 -
        // 400) / 2) gives (75, 100).
        QTest::newRow("off every screen") << ""
                                          << "InstallerWindowPos" << QPoint(5000, 5000) << QPoint(75, 100);
        // Stored positions at the ends of int, where the window's rectangle would overflow.
        QTest::newRow("largest int") << "--pipe=x"
                                     << "PluginWindowPos" << QPoint(INT_MAX, INT_MAX) << QPoint(75, 100);
        // One coordinate at the end of int is enough to centre the window, even when the other one
        // is on the screen.
        QTest::newRow("largest int, installer")
                << ""
                << "InstallerWindowPos" << QPoint(INT_MAX, 20) << QPoint(75, 100);
        QTest::newRow("smallest int") << ""
                                      << "InstallerWindowPos" << QPoint(INT_MIN, INT_MIN) << QPoint(75, 100);
        // The corner fits in an int, but the right edge, INT_MAX - 600 + 650 - 1, would be 49 past
        // INT_MAX, so the window is centred.
        QTest::newRow("just below the largest int")
                << "--pipe=x"
                << "PluginWindowPos" << QPoint(INT_MAX - 600, INT_MAX - 300) << QPoint(75, 100);
    }
    void positionPerMode()
    {
        QFETCH(QString, option);
        QFETCH(QString, storedKey);
        QFETCH(QPoint, stored);
        QFETCH(QPoint, shown);
        startIn(option);
        // A row with no key stores nothing, so the window gets the fallback position.
        if (!storedKey.isEmpty())
            appSettings()->set(storedKey, stored);
        StartedWindow window;
        window.initialise();
        QCOMPARE(window.geometry().topLeft(), shown);
    }

    void positionSavedWhenNormal_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("saved");
        QTest::newRow("normal") << int(Qt::WindowNoState) << true;
        // Active on its own still counts as a normal window, so the move is saved.
        QTest::newRow("active") << int(Qt::WindowActive) << true;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << false;
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << false;
    }
    void positionSavedWhenNormal()
    {
        QFETCH(int, state);
        QFETCH(bool, saved);
        startIn("--pipe=x");
        // A known earlier point shows whether the destructor overwrote it.
        appSettings()->set("PluginWindowPos", QPoint(1, 2));
        {
            // The window lives only in this block, so its destructor, which saves the position,
            // runs before the comparison below.
            StartedWindow window;
            window.initialise();
            window.move(140, 30);
            window.setWindowState(Qt::WindowStates(state));
        }
        QCOMPARE(appSettings()->get("PluginWindowPos", QPoint()).toPoint(),
                 saved ? QPoint(140, 30) : QPoint(1, 2));
        // The label window must not write the installer window's key.
        QCOMPARE(appSettings()->get("InstallerWindowPos", "none"), QVariant("none"));
    }

    void closeOnlyDismissesAnOpenMenu()
    {
        startIn(QString());
        StartedWindow window;
        window.initialise();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenu menu;
        menu.addAction("Entry");
        menu.popup(QPoint(100, 100));
        // QTRY_VERIFY keeps running the event loop until the menu shows or the wait runs out.
        QTRY_VERIFY(menu.isVisible());

        // The first close is refused because it only closed the menu, and the window stays shown.
        // The second close, with no menu open, is accepted.
        QVERIFY(!window.close());
        QVERIFY(!menu.isVisible());
        QVERIFY(window.isVisible());
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
