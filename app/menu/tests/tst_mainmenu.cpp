/*
 * Tests MainMenu against the AppController and CommandLine singletons. The command line is parsed
 * before each MainMenu is built, and that parse decides which menus it adds to the bar. The tests
 * check three things: the menu titles and entries for each mode, that each entry emits only its
 * own AppController "menu" signal, and what a second MainMenu on the same bar does. The controller
 * is made once before all cases and released after them.
 */
#include "commandline/commandline.h"
#include "controller/appcontroller.h"
#include "menu/mainmenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// Separators become "-", so an expected list also says where they sit. In helpEntries, "-" falls
// after "Support Portal" and again after "Open system folder...".
QStringList titles(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

QMenu *menuNamed(QMenuBar &bar, const QString &name)
{
    // The menu is matched by object name among the bar's own children only, so a submenu inside a
    // menu is never matched.
    return bar.findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
}

const QStringList helpEntries {
    "Help", "Visit Website",        "Support Portal", "-", "Open system folder...",
    "-",    "Check For Updates...", "About..."
};

} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("Quillmoor");
        QCoreApplication::setApplicationName("Velumo");
        // The parse holds only the program name, so the controller is made in the default mode,
        // with no option.
        CommandLine::instance().parse({ "Velumo" });
        QVERIFY(AppController::instance());
    }
    void cleanupTestCase() { AppController::releaseInstance(); }

    void menusByMode_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("installer window") << "" << QStringList { "Installer", "Help" };
        QTest::newRow("label window") << "--pipe=x" << QStringList { "Help" };
        QTest::newRow("installer child") << "--uninstall-plugins" << QStringList { "Help" };
    }
    void menusByMode()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, menus);
        // An empty option parses the program name alone. Otherwise the option follows the name, so
        // "--pipe=x" leaves only the Help menu.
        CommandLine::instance().parse(option.isEmpty() ? QStringList { "Velumo" }
                                                       : QStringList { "Velumo", option });
        QMenuBar bar;
        MainMenu menu(&bar);
        QCOMPARE(titles(bar.actions()), menus);
        QCOMPARE(titles(menuNamed(bar, "Help")->actions()), helpEntries);
        if (menus.contains("Installer"))
            QCOMPARE(titles(menuNamed(bar, "Installer")->actions()), QStringList { "Settings..." });
    }

    void entriesEmitTheirSignal_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("settings") << "Installer"
                                  << "Settings..." << QByteArray("menuInstallerSettings()");
        QTest::newRow("help") << "Help"
                              << "Help" << QByteArray("menuHelpHelp()");
        QTest::newRow("website") << "Help"
                                 << "Visit Website" << QByteArray("menuHelpWebsite()");
        QTest::newRow("support") << "Help"
                                 << "Support Portal" << QByteArray("menuHelpSupportPortal()");
        QTest::newRow("folder") << "Help"
                                << "Open system folder..." << QByteArray("menuHelpOpenSystemFolder()");
        QTest::newRow("updates") << "Help"
                                 << "Check For Updates..." << QByteArray("menuHelpCheckForUpdates()");
        QTest::newRow("about") << "Help"
                               << "About..." << QByteArray("menuHelpAbout()");
    }
    void entriesEmitTheirSignal()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QByteArray, signal);
        CommandLine::instance().parse({ "Velumo" });
        QMenuBar bar;
        MainMenu mainMenu(&bar);
        QList<QSignalSpy *> spies;
        const QMetaObject *meta = AppController::instance()->metaObject();
        // Starting at methodOffset skips the methods of AppController's base classes. Only signals
        // declared on the controller's own class and named "menu..." get a spy.
        for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
            if (meta->method(index).methodType() == QMetaMethod::Signal
                && meta->method(index).name().startsWith("menu"))
                spies << new QSignalSpy(AppController::instance(),
                                        ("2" + meta->method(index).methodSignature()).constData());
        }
        // Seven is the number of rows in entriesEmitTheirSignal_data, one per menu signal. A menu
        // signal with no row makes every case fail here.
        QCOMPARE(spies.size(), 7);

        // Every action whose text matches the row's entry is triggered, not just the first one.
        for (QAction *action : menuNamed(bar, menu)->actions()) {
            if (action->text() == entry)
                action->trigger();
        }

        for (QSignalSpy *spy : spies) {
            // The spy for the row's signal must count exactly one emission, and every other spy
            // must count none.
            QCOMPARE(spy->count(), spy->signal() == signal ? 1 : 0);
            delete spy;
        }
    }

    void secondMenuReusesTheMenus()
    {
        CommandLine::instance().parse({ "Velumo" });
        QMenuBar bar;
        MainMenu first(&bar);
        MainMenu second(&bar);
        QCOMPARE(titles(bar.actions()), QStringList({ "Installer", "Help" }));
        // The second MainMenu adds no new menu to the bar. It appends a full set of entries to the
        // menus that are already there.
        QCOMPARE(titles(menuNamed(bar, "Help")->actions()), helpEntries + helpEntries);
        QCOMPARE(titles(menuNamed(bar, "Installer")->actions()),
                 QStringList({ "Settings...", "Settings..." }));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
