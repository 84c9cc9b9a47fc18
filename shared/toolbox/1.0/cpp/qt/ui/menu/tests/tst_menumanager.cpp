/*
 * Tests MenuManager and Menu on a real QMenuBar: how paths map to nested QMenus, how cache keys
 * differ from the menus they name, when enabling predicates are asked, and what survives the
 * manager or a destroyed QMenu. Menus are checked through their chain of object names up from the
 * bar.
 */
#include "toolbox/qt/ui/menu/menu.h"
#include "toolbox/qt/ui/menu/menumanager.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

using toolbox::qt::ui::Menu;
using toolbox::qt::ui::MenuManager;

namespace {

// The object names from the bar down to `menu`.
QStringList chain(QMenu *menu, QMenuBar *bar)
{
    QStringList names;
    // Walks up the QObject parents, so it relies on each made QMenu being a child of the level
    // above. Prepending keeps the name nearest the bar first.
    for (QObject *level = menu; level && level != bar; level = level->parent())
        names.prepend(level->objectName());
    return names;
}

QList<QMenu *> topMenus(QMenuBar *bar)
{
    // Only menus sitting directly on the bar, to count the top-level menus a path made.
    return bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
}

// Opens and closes the menu, as a click on its title does.
void open(Menu *menu)
{
    // popup() emits aboutToShow, which is what re-asks the predicates. Hiding at once leaves no
    // menu open.
    menu->menu()->popup(QPoint());
    menu->menu()->hide();
}

} // namespace

class TestMenuManager : public QObject
{
    Q_OBJECT
private slots:
    void pathsLandInNestedMenus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("one level") << "Help" << QStringList { "Help" };
        QTest::newRow("two levels") << "Help/About" << QStringList { "Help", "About" };
        // The empty parts make no menus, yet the Menu keeps "a//b/" as its path, as compared
        // below.
        QTest::newRow("empty parts dropped") << "a//b/" << QStringList { "a", "b" };
        QTest::newRow("leading slash") << "/Help" << QStringList { "Help" };
        // With no name at all, menu() returns null before touching the bar, so no top-level menu
        // appears.
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("only slashes") << "//" << QStringList();
    }
    void pathsLandInNestedMenus()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, levels);
        QMenuBar bar;
        MenuManager manager(&bar);
        Menu *menu = manager.menu(path);
        if (levels.isEmpty()) {
            QVERIFY(!menu);
            QVERIFY(topMenus(&bar).isEmpty());
            return;
        }
        QVERIFY(menu);
        QCOMPARE(menu->path(), path);
        QCOMPARE(chain(menu->menu(), &bar), levels);
        QCOMPARE(menu->menu()->title(), levels.last());
        QCOMPARE(manager.menu(path), menu);
        QCOMPARE(topMenus(&bar).size(), 1);
    }

    void keysAndMenusAreApart()
    {
        QMenuBar bar;
        // A menu found by object name is reused as is: its title stays "Hilfe" though the path
        // says "Help".
        QMenu *own = bar.addMenu("Hilfe");
        own->setObjectName("Help");
        MenuManager manager(&bar);
        Menu *about = manager.menu("Help/About");
        Menu *help = manager.menu("Help");
        // This is a different key from "Help", hence a different Menu. Its one part still leads to
        // the same QMenu.
        Menu *helpSlash = manager.menu("Help/");
        QCOMPARE(help->menu(), own);
        QCOMPARE(about->menu()->parent(), own);
        QVERIFY(help != helpSlash);
        QCOMPARE(helpSlash->menu(), own);
        QCOMPARE(topMenus(&bar), QList<QMenu *> { own });
        QCOMPARE(own->title(), QString("Hilfe"));
    }

    // A menu of the same name deeper down is not the one a path names.
    void onlyDirectChildrenAreSearched()
    {
        QMenuBar bar;
        MenuManager manager(&bar);
        // Makes File, Export and a Help under Export. The later lookups must not pick up that
        // nested Help.
        Menu *nested = manager.menu("File/Export/Help");
        Menu *help = manager.menu("Help");
        QVERIFY(help->menu() != nested->menu());
        QCOMPARE(help->menu()->parent(), &bar);
        // File already exists and its direct children hold only Export, so a new Help is made
        // under File.
        Menu *deeper = manager.menu("File/Help");
        QVERIFY(deeper->menu() != nested->menu());
        QCOMPARE(chain(deeper->menu(), &bar), (QStringList { "File", "Help" }));
    }

    void subMenuIsTheMenuOfTheFullPath_data()
    {
        QTest::addColumn<bool>("subMenuFirst");
        QTest::newRow("sub-menu first") << true;
        QTest::newRow("full path first") << false;
    }
    void subMenuIsTheMenuOfTheFullPath()
    {
        QFETCH(bool, subMenuFirst);
        QMenuBar bar;
        MenuManager manager(&bar);
        Menu *help = manager.menu("Help");
        // Either order must end with one Menu keyed "Help/About".
        Menu *first = subMenuFirst ? help->subMenu("About") : manager.menu("Help/About");
        Menu *second = subMenuFirst ? manager.menu("Help/About") : help->subMenu("About");
        QCOMPARE(first, second);
        QCOMPARE(first->path(), QString("Help/About"));
        QCOMPARE(chain(first->menu(), &bar), (QStringList { "Help", "About" }));
    }

    void predicatesAreAskedEachTimeTheMenuShows()
    {
        QMenuBar bar;
        MenuManager manager(&bar);
        Menu *file = manager.menu("File");
        bool allowed = false;
        int asked = 0;
        QAction *free = file->addAction("Free", {}, {});
        QAction *keptOff = file->addAction("Kept off", {}, {});
        keptOff->setEnabled(false);
        QAction *guarded = file->addAction("Guarded", {}, [&] {
            ++asked;
            return allowed;
        });
        file->addSeparator();
        QCOMPARE(file->menu()->actions().size(), 4);
        QVERIFY(guarded->isEnabled());

        // Each open asks the predicate once. False disables the action; after allowed flips, the
        // next open enables it again.
        open(file);
        QCOMPARE(asked, 1);
        QVERIFY(!guarded->isEnabled());
        allowed = true;
        open(file);
        QCOMPARE(asked, 2);
        QVERIFY(guarded->isEnabled());
        // Actions with an empty predicate keep the enabled state they were given: true for Free,
        // false for Kept off.
        QVERIFY(free->isEnabled());
        QVERIFY(!keptOff->isEnabled());
    }

    void destroyedActionLosesItsPredicate()
    {
        QMenuBar bar;
        MenuManager manager(&bar);
        Menu *file = manager.menu("File");
        int asked = 0;
        // The action is deleted at once, so opening the menu must not call its predicate.
        delete file->addAction("Gone", {}, [&] { return ++asked > 0; });
        open(file);
        QCOMPARE(asked, 0);
    }

    void menuDestroyedByTheBarTakesNoMoreActions()
    {
        QMenuBar bar;
        MenuManager manager(&bar);
        Menu *file = manager.menu("File");
        // Stands for the bar destroying the QMenu. The Menu's guarded pointer turns null and
        // adding becomes a no-op.
        delete file->menu();
        QVERIFY(!file->menu());
        QVERIFY(!file->addAction(
                "Late", [](bool) {}, [] { return true; }));
        file->addSeparator();
    }

    void handlerLivesWithItsMenu()
    {
        QMenuBar bar;
        auto manager = std::make_unique<MenuManager>(&bar);
        QList<bool> clicks;
        QAction *action
                = manager->menu("Edit")->addAction("Toggle", [&](bool checked) { clicks << checked; }, {});
        action->setCheckable(true);
        // A checkable action toggles on trigger, so the handler sees true, then false.
        action->trigger();
        action->trigger();
        QCOMPARE(clicks, (QList<bool> { true, false }));
        // Destroying the manager destroys its Menus. The action stays in the bar's Edit menu, but
        // its handler is no longer called.
        manager.reset();
        action->trigger();
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(bar.findChild<QMenu *>("Edit")->actions(), QList<QAction *> { action });
    }

    void enablesTheBar()
    {
        QMenuBar bar;
        MenuManager manager(&bar);
        QCOMPARE(manager.menuBar(), &bar);
        QVERIFY(manager.isEnabled());
        manager.setEnabled(false);
        QVERIFY(!bar.isEnabled());
        QVERIFY(!manager.isEnabled());
    }
};

QTEST_MAIN(TestMenuManager)
#include "tst_menumanager.moc"
