/*
 * Drives PluginsInstaller against fake Illustrator bundles made in a fresh temporary applications
 * folder per case. A case calls findIllustrators before illustrators() holds anything, ticks
 * entries with toggle, then calls install, which writes a plan and runs a program through a fake
 * elevation. Cases built with runner(PLAN_PROBE) run a probe that leaves its arguments, the plan's
 * mode and a copy of the plan under record(), exiting as PROBE_EXIT asks. Cases built with
 * runner(PLAN_CHILD) run the real child, which makes the links that pluginsIn reads back. TMPDIR
 * is moved by some cases and must be restored from testTmpdir afterwards.
 */
#include "installertestsupport.h"

#include "installer/installationplan.h"
#include "installer/pluginbuilds.h"
#include "installer/pluginsinstaller.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace installertest;

// The installer window's model: the installations it lists, the user's ticks, and the installation
// through a fake elevation running a stand-in for the privileged child.
class TestPluginsInstaller : public QObject
{
    Q_OBJECT
private slots:
    // The log opens in the test's own temporary folder, before any case points TMPDIR elsewhere.
    void initTestCase() { LogTail(); }

    // New folders for each case keep one case's hosts and records out of the next, and PROBE_EXIT
    // and ELEVATION_REFUSES are cleared so that only outcomes sets them.
    void init()
    {
        apps.reset(new QTemporaryDir);
        records.reset(new QTemporaryDir);
        QVERIFY(apps->isValid() && records->isValid());
        // The probe learns from PROBE_RECORD where to write; the default-constructed installer in
        // listsNewestFirst finds its hosts through VELUMO_APPLICATION_FOLDERS.
        qputenv("PROBE_RECORD", QFile::encodeName(record()));
        qputenv("VELUMO_APPLICATION_FOLDERS", QFile::encodeName(apps->path()));
        qunsetenv("PROBE_EXIT");
        qunsetenv("ELEVATION_REFUSES");
    }

    // Only the versions the plug-in is built for, newest first; a release and a beta of one version
    // in either order.
    void listsNewestFirst()
    {
        // CS5 (15.1), Future (26.0) and Odd (no version) are expected to be left out; 2021, 2020
        // and CS6 stay.
        const QMap<QString, int> majors = addHosts({ { "2021", "25.2" },
                                                     { "CS6", "16.0" },
                                                     { "CS5", "15.1" },
                                                     { "Future", "26.0" },
                                                     { "2020", "24.4" },
                                                     { "Odd", "" } });
        const QString beta = apps->path() + "/Beta/Adobe Illustrator (Prerelease).app";
        QVERIFY(makeHostBundle(beta, betaIdentifier, "25.3"));
        // A folder named velumo.aip in 2021's plug-ins folder is enough for that entry to count as
        // installed.
        QVERIFY(QDir().mkpath(apps->path() + "/2021/Plug-ins.localized/velumo.aip"));

        PluginsInstaller installer;
        QSignalSpy changed(&installer, &PluginsInstaller::illustratorsChanged);
        QVERIFY(installer.illustrators().isEmpty());
        installer.findIllustrators();
        QCOMPARE(changed.size(), 1);
        const QVariantList list = installer.illustrators();
        QStringList paths;
        for (const QVariant &item : list)
            paths << item.toMap().value("path").toString();
        // The set comparison leaves the order of 2021 (25.2) and the beta (25.3) open; only the
        // rest must be newest first, 2020 (24) before CS6 (16).
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()),
                 QSet<QString>({ path("2021"), beta, path("2020"), path("CS6") }));
        QCOMPARE(paths.mid(2), QStringList({ path("2020"), path("CS6") }));

        const QVariantMap first = list.value(paths.indexOf(path("2021"))).toMap();
        QCOMPARE(first, QVariantMap({ { "name", "Adobe Illustrator" },
                                      { "path", path("2021") },
                                      { "installed", true } }));
        // The beta's entry gets " (Beta)" after the bundle's own name.
        QCOMPARE(list.value(paths.indexOf(beta)).toMap().value("name"),
                 "Adobe Illustrator (Prerelease) (Beta)");
        // Index 3 is CS6, whose plug-ins folder has no plug-in.
        QCOMPARE(list.value(3).toMap().value("installed"), false);

        // Searching again emits the signal again even though nothing changed.
        installer.findIllustrators();
        QCOMPARE(changed.size(), 2);
    }

    // Where one plug-in folder serves several hosts (bundles in one folder, plug-ins folders that are
    // one through a link) or one host is reached several ways (a folder named twice or inside
    // another, a link to the folder or to the bundle), the list has one entry for it, under a path
    // the privileged child acts on: ticked, it links the build of the newest host the plug-in is built
    // for, whichever of them comes first, and the child's --uninstall-plugins removes it again.
    void onePluginFolderOneEntry_data()
    {
        // In the folders column "%A" is the applications folder and "%L" a link to it made in the
        // records folder; "listed" is each entry's path relative to the applications folder.
        QTest::addColumn<QStringList>("bundles");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("linked");
        // Each bundle as "<path in the applications>:<identifier>:<version>", each link as
        // "<path in the applications>=<target>", given to the unprivileged account when "@nobody"
        // follows, each plug-in made as "<host folder>=<build key>".
        const QString release = "2021/Adobe Illustrator.app:" + releaseIdentifier + ":";
        const QString folder2021 = "Adobe Illustrator 2021";
        const QString bundle2021 = folder2021 + "/Adobe Illustrator.app";
        // Both bundles share 2021's plug-ins folder. "Adobe Illustrator 2020.app" sorts before
        // "Adobe Illustrator.app" because a space sorts before a dot, yet the newer 25.0 bundle
        // names the entry.
        QTest::newRow("the older version first")
                << QStringList { release + "25.0",
                                 "2021/Adobe Illustrator 2020.app:" + releaseIdentifier + ":24.1" }
                << QStringList() << QStringList { "%A" } << QStringList { "2021/Adobe Illustrator.app" }
                << QStringList { "2021=2021" };
        // Here the newer bundle sorts first and still names the entry.
        QTest::newRow("the newer version first")
                << QStringList { release + "24.1",
                                 "2021/Adobe Illustrator 2021.app:" + releaseIdentifier + ":25.0" }
                << QStringList() << QStringList { "%A" } << QStringList { "2021/Adobe Illustrator 2021.app" }
                << QStringList { "2021=2021" };
        // The 25.3 beta outranks the 24.1 release and names the entry.
        QTest::newRow("a newer beta beside a release")
                << QStringList { release + "24.1",
                                 "2021/Adobe Illustrator Beta.app:" + betaIdentifier + ":25.3" }
                << QStringList() << QStringList { "%A" } << QStringList { "2021/Adobe Illustrator Beta.app" }
                << QStringList { "2021=2021" };
        // 26.0 is newer but not built for, so the 25.0 release names the entry and build 2021 is
        // linked.
        QTest::newRow("a version the plug-in is not built for")
                << QStringList { release + "25.0",
                                 "2021/Adobe Illustrator 2022.app:" + releaseIdentifier + ":26.0" }
                << QStringList() << QStringList { "%A" } << QStringList { "2021/Adobe Illustrator.app" }
                << QStringList { "2021=2021" };
        // Naming a folder twice, nesting one inside another, or reaching one through a link must
        // not duplicate the entry.
        QTest::newRow("a folder named twice")
                << QStringList { release + "25.0" } << QStringList() << QStringList { "%A", "%A" }
                << QStringList { "2021/Adobe Illustrator.app" } << QStringList { "2021=2021" };
        QTest::newRow("a folder and one inside it")
                << QStringList { release + "25.0" } << QStringList() << QStringList { "%A", "%A/2021" }
                << QStringList { "2021/Adobe Illustrator.app" } << QStringList { "2021=2021" };
        QTest::newRow("a folder and a link to it")
                << QStringList { release + "25.0" } << QStringList() << QStringList { "%A", "%L" }
                << QStringList { "2021/Adobe Illustrator.app" } << QStringList { "2021=2021" };
        // "AI 2021" sorts before "Adobe Illustrator 2021", so the link is met first, yet the entry
        // keeps the real path.
        QTest::newRow("a link to the host's folder sorting first")
                << QStringList { bundle2021 + ":" + releaseIdentifier + ":25.0" }
                << QStringList { "AI 2021=%A/" + folder2021 } << QStringList { "%A" }
                << QStringList { bundle2021 } << QStringList { folder2021 + "=2021" };
        QTest::newRow("a link to the bundle sorting first")
                << QStringList { bundle2021 + ":" + releaseIdentifier + ":25.0" }
                << QStringList { "AI.app=%A/" + bundle2021 } << QStringList { "%A" }
                << QStringList { bundle2021 } << QStringList { folder2021 + "=2021" };
        // 2020's plug-ins folder is a link to 2021's, so those two hosts share one entry under the
        // newer one; 2019 keeps its own.
        QTest::newRow("plug-ins folders one through a link")
                << QStringList { "2021/Adobe Illustrator.app:" + releaseIdentifier + ":25.0",
                                 "2020/Adobe Illustrator.app:" + releaseIdentifier + ":24.0",
                                 "2019/Adobe Illustrator.app:" + releaseIdentifier + ":23.0" }
                << QStringList { "2020/Plug-ins.localized=%A/2021/Plug-ins.localized" }
                << QStringList { "%A" }
                << QStringList { "2021/Adobe Illustrator.app", "2019/Adobe Illustrator.app" }
                << QStringList { "2021=2021", "2019=2019" };
        const QStringList twoHosts { "2021/Adobe Illustrator.app:" + releaseIdentifier + ":25.0",
                                     "2020/Adobe Illustrator.app:" + releaseIdentifier + ":24.0" };
        // The plug-in is made in 2020's real folder ("2020=2021") but with 2021's build, and 2021
        // names the entry.
        QTest::newRow("a newer host whose plug-ins folder is root's link")
                << twoHosts << QStringList { "2021/Plug-ins.localized=%A/2020/Plug-ins.localized" }
                << QStringList { "%A" } << QStringList { "2021/Adobe Illustrator.app" }
                << QStringList { "2020=2021" };
        // When the unprivileged account owns the link, the 2021 host drops out and 2020 gets its
        // own build.
        QTest::newRow("a newer host whose plug-ins folder is an account's link to root's")
                << twoHosts << QStringList { "2021/Plug-ins.localized=%A/2020/Plug-ins.localized@nobody" }
                << QStringList { "%A" } << QStringList { "2020/Adobe Illustrator.app" }
                << QStringList { "2020=2020" };
    }
    void onePluginFolderOneEntry()
    {
        QFETCH(QStringList, bundles);
        QFETCH(QStringList, links);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, linked);
        const QString a = apps->path();
        // Handing a link to another account needs root, which canGiveAway reports.
        if (links.join('\n').contains("@nobody") && !canGiveAway())
            QSKIP("an account's links need root to make");
        for (const QString &bundle : bundles) {
            const QStringList fields = bundle.split(':');
            QVERIFY(makeHostBundle(a + "/" + fields[0], fields[1], fields[2]));
        }
        // A plug-ins folder beside every bundle, and beside the links too, where a link to a bundle
        // would wrongly have the plug-in made; then the links, which may replace one.
        for (const QString &bundle : bundles)
            QVERIFY(QDir().mkpath(QFileInfo(a + "/" + bundle.split(':')[0]).path() + "/Plug-ins.localized"));
        QVERIFY(QDir().mkpath(a + "/Plug-ins.localized"));
        for (const QString &link : links) {
            const QStringList ends = link.split('=');
            const QStringList targetAndOwner = ends[1].split('@');
            const QString at = a + "/" + ends[0];
            QDir(at).removeRecursively();
            QVERIFY(QFile::link(QString(targetAndOwner[0]).replace("%A", a), at));
            if (targetAndOwner.size() > 1)
                QVERIFY(giveAway(at));
        }
        // The link behind "%L" lives in the records folder, outside the applications folder, so
        // pluginsIn(a) never walks it.
        const QString linkToApps = records->path() + "/applications";
        QVERIFY(QFile::link(a, linkToApps));
        InstallerLocations searched = locations(VELUMO_EXTENSIONS_DIR);
        // Clearing drops the applications folder that locations() adds, so only the row's folders
        // are searched.
        searched.applicationFolders.clear();
        for (QString folder : folders)
            searched.applicationFolders << folder.replace("%A", a).replace("%L", linkToApps);

        // CLEARING_ELEVATION leaves the child none of this process's environment, so the folders
        // reach it only through the installer's arguments.
        PluginsInstaller installer(nullptr, searched, runner(PLAN_CHILD, CLEARING_ELEVATION));
        installer.findIllustrators();
        QStringList listedPaths;
        for (const QVariant &item : installer.illustrators())
            listedPaths << item.toMap().value("path").toString().mid(a.size() + 1);
        QCOMPARE(listedPaths, listed);

        for (int i = 0; i < listed.size(); ++i)
            installer.toggle(i, true);
        QVERIFY2(installer.install(), qPrintable(installer.errorDescription()));
        QStringList expected;
        for (const QString &plugin : linked) {
            const QStringList ends = plugin.split('=');
            // For "2020=2021" this gives "<a>/2020/Plug-ins.localized/velumo.aip ->
            // <extensions>/velumo-2021.aip".
            expected << a + "/" + ends[0] + "/Plug-ins.localized/velumo.aip -> " + VELUMO_EXTENSIONS_DIR
                                + "/velumo-" + ends[1] + ".aip";
        }
        // Sorted, because pluginsIn returns its lines sorted.
        expected.sort();
        QCOMPARE(pluginsIn(a), expected);
        for (const QVariant &item : installer.illustrators())
            QCOMPARE(item.toMap().value("installed"), true);

        // Removal runs the child directly, without the installer or elevation, over the same
        // folders, and must leave no plug-in behind.
        const PlanChildRun uninstalled
                = runPlanChild(PLAN_CHILD, "--uninstall-plugins", searched.applicationFolders);
        QVERIFY(uninstalled.ended);
        QCOMPARE(uninstalled.status, 0);
        QCOMPARE(pluginsIn(a), QStringList());
    }

    // A tick changes the entry's flag, and with it the plan, without a signal; an index outside the
    // list is ignored.
    void toggleChangesOnlyThePlan()
    {
        addHosts({ { "2021", "25.0" }, { "CS6", "16.0" } });
        // The list will hold 2021 (installed) then CS6 (not installed), newest first.
        QVERIFY(QDir().mkpath(apps->path() + "/2021/Plug-ins.localized/velumo.aip"));
        PluginsInstaller installer(nullptr, locations(), runner(PLAN_PROBE));
        installer.findIllustrators();
        const QVariantList found = installer.illustrators();
        QSignalSpy changed(&installer, &PluginsInstaller::illustratorsChanged);
        QSignalSpy titleChanged(&installer, &PluginsInstaller::errorTitleChanged);

        // Unticks 2021 and ticks CS6; indices -1 and 2 lie outside the two-entry list.
        installer.toggle(0, false);
        installer.toggle(1, true);
        installer.toggle(-1, true);
        installer.toggle(2, true);
        // found was taken before the ticks and keeps the old flag; only a fresh illustrators()
        // shows the change.
        QCOMPARE(found.value(0).toMap().value("installed"), true);
        QCOMPARE(installer.illustrators().value(0).toMap().value("installed"), false);
        QCOMPARE(installer.illustrators().value(1).toMap().value("installed"), true);
        QCOMPARE(installer.illustrators().size(), 2);
        QCOMPARE(changed.size() + titleChanged.size(), 0);

        QVERIFY(installer.install());
        // The probe stores the plan it was given at record() + ".plan"; its entries follow the
        // list order, with enabled taken from the ticks.
        const std::optional<QVariantList> plan = readInstallationPlan(readFile(record() + ".plan"));
        QVERIFY(plan);
        QCOMPARE(plan->size(), 2);
        QCOMPARE(plan->at(0).toMap().value("enabled"), false);
        QCOMPARE(plan->at(1).toMap().value("enabled"), true);
    }

    void outcomes_data()
    {
        // probeExit is the probe's exit status, or "kill" to end it by signal; elevationRefuses is
        // an exit status for the fake elevation itself.
        QTest::addColumn<QByteArray>("probeExit");
        QTest::addColumn<QByteArray>("elevationRefuses");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("done") << QByteArray("0") << QByteArray() << true << QString() << QString();
        QTest::newRow("a step failed")
                << QByteArray("1") << QByteArray() << false << "Some of the installation operations failed"
                << "Please make sure that no copies of Illustrator is running and you have enough privileges "
                   "to "
                   "perform the operation.";
        QTest::newRow("plan unreadable")
                << QByteArray("2") << QByteArray() << false << "Fatal error"
                << "Problems with accessing installation configuration file. Make sure you allowed Velumo "
                   "Installer full access to your computer when prompted.";
        // The elevation refusing with 126 is reported as an authorisation error even though the
        // probe would have exited with 0.
        QTest::newRow("authorisation refused")
                << QByteArray("0") << QByteArray("126") << false << "Authorization error"
                << "Please allow Velumo Installer to make changes to your system, so it can install the "
                   "plugins.";
        // 253 is -3 as an eight-bit exit status (256 - 3), and 255 is -1; both fall to "Unknown
        // error" with the raw status.
        QTest::newRow("-3 from the child")
                << QByteArray("253") << QByteArray() << false << "Unknown error"
                << "Error code is 253\nError message is: " PLAN_PROBE
                   " ended with exit status 253\n\nPlease report this to developers";
        QTest::newRow("-1 from the child")
                << QByteArray("255") << QByteArray() << false << "Unknown error"
                << "Error code is 255\nError message is: " PLAN_PROBE
                   " ended with exit status 255\n\nPlease report this to developers";
        // Death by signal 9 is reported as code 137, that is 128 + 9.
        QTest::newRow("child killed") << QByteArray("kill") << QByteArray() << false << "Unknown error"
                                      << "Error code is 137\nError message is: " PLAN_PROBE
                                         " was ended by signal 9\n\nPlease report this to developers";
    }
    // The texts are set before the list is searched again, and their signals follow it.
    void outcomes()
    {
        QFETCH(QByteArray, probeExit);
        QFETCH(QByteArray, elevationRefuses);
        QFETCH(bool, success);
        QFETCH(QString, title);
        QFETCH(QString, description);
        qputenv("PROBE_EXIT", probeExit);
        if (!elevationRefuses.isEmpty())
            qputenv("ELEVATION_REFUSES", elevationRefuses);
        addHosts({ { "2021", "25.0" } });
        PluginsInstaller installer(nullptr, locations(), runner(PLAN_PROBE));
        QStringList signalOrder;
        connect(&installer, &PluginsInstaller::illustratorsChanged, this,
                [&] { signalOrder << "illustrators:" + installer.errorTitle(); });
        connect(&installer, &PluginsInstaller::errorTitleChanged, this, [&] { signalOrder << "title"; });
        connect(&installer, &PluginsInstaller::errorDescriptionChanged, this,
                [&] { signalOrder << "description"; });

        QCOMPARE(installer.install(), success);
        QCOMPARE(installer.errorTitle(), title);
        QCOMPARE(installer.errorDescription(), description);
        // Title and description are already set when the list signal arrives, and their own
        // signals come after it, in that order.
        QCOMPARE(signalOrder, QStringList({ "illustrators:" + title, "title", "description" }));
        // The list is searched again after every outcome, failed or not, and still holds the one
        // host.
        QCOMPARE(installer.illustrators().size(), 1);
    }

    // The plan reaches the child as one argument whatever its path holds, readable by its owner
    // only, and is gone once the run has ended; the application folders searched follow as one
    // argument too, whatever their names hold.
    void planHandedOver()
    {
        // Quotes, $() and backticks in the temporary folder's path: a shell evaluating them would
        // make a file named pwned, which the check below looks for.
        const QString temporary = records->path() + "/it's a \"plan\" $(touch pwned) `touch pwned`";
        QVERIFY(QDir().mkpath(temporary));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        // The tail taken here holds only lines logged from now on, so the plan message comes
        // first.
        const LogTail log;
        InstallerLocations searched = locations();
        // A folder name holding quotes, an option-like word and $() must still reach the child
        // inside one argument.
        searched.applicationFolders << records->path() + "/more \"apps\" --uninstall-plugins $(touch pwned)";
        PluginsInstaller installer(nullptr, searched, runner(PLAN_PROBE));
        QVERIFY(installer.install());
        // TMPDIR goes back so that later cases use the test's own folder.
        qputenv("TMPDIR", testTmpdir);

        // The probe writes each argument ended by a NUL, so the two arguments checked below split
        // into three pieces.
        const QList<QByteArray> arguments = readFile(record() + ".args").split('\0');
        QCOMPARE(arguments.size(), 3);
        QCOMPARE(QFile::decodeName(arguments[1]),
                 "--application-folders=" + searched.applicationFolders.join(':'));
        // Removing the option's prefix leaves the plan's path, which must lie in the temporary
        // folder set above.
        const QString planPath = QFile::decodeName(arguments[0]).mid(int(strlen("--install-plugins=")));
        QCOMPARE(QFileInfo(planPath).path(), temporary);
        // The plan is deleted once the run has ended.
        QVERIFY(!QFile::exists(planPath));
        // Mode 600: readable and writable by its owner only.
        QCOMPARE(readFile(record() + ".mode"), QByteArray("600\n"));
        QCOMPARE(readFile(record() + ".plan"), QByteArray(4, '\0'));
        QVERIFY(!QFile::exists(records->path() + "/pwned") && !QFile::exists("pwned"));
        QCOMPARE(log.lines().mid(0, 2),
                 QStringList({ "INFORMATION: Installation instructions stored to: " + planPath,
                               "INFORMATION: Running child process with extra privileges" }));
    }

    void noTemporaryFile()
    {
        const LogTail log;
        // A file where the temporary folder should be: no file can be made in it, even by root.
        QVERIFY(writeFile(records->path() + "/not a folder", "x"));
        // TMPDIR now names a regular file, so making the temporary plan fails before any child
        // runs.
        qputenv("TMPDIR", QFile::encodeName(records->path() + "/not a folder"));
        PluginsInstaller installer(nullptr, locations(), runner(PLAN_PROBE));
        QSignalSpy changed(&installer, &PluginsInstaller::illustratorsChanged);
        QSignalSpy titleChanged(&installer, &PluginsInstaller::errorTitleChanged);
        QSignalSpy descriptionChanged(&installer, &PluginsInstaller::errorDescriptionChanged);
        const bool installed = installer.install();
        qputenv("TMPDIR", testTmpdir);
        QVERIFY(!installed);
        QCOMPARE(installer.errorTitle(), "Unable to install plugins.");
        QCOMPARE(installer.errorDescription(), "Please contact the developers.");
        // A failure this early sets title and description once each, sends no list signal, and
        // never starts the probe, so no ".args" exists.
        QCOMPARE(titleChanged.size(), 1);
        QCOMPARE(descriptionChanged.size(), 1);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!QFile::exists(record() + ".args"));
        QCOMPARE(log.lines(),
                 QStringList { "ERROR: Can't install extensions: failed to create a temporary file" });
    }

    // Installs into fake host folders through the child stand-in, under an elevation that leaves it
    // none of this process's environment, linking the build's real plug-in builds, then removes them
    // again.
    void installsTheRealBuilds()
    {
        QStringList folders;
        // Ten hosts, majors 16 to 25, each with its own plug-ins folder and a version such as
        // "16.0.1".
        for (int major = 16; major <= 25; ++major) {
            const QString folder = "Illustrator " + QString::number(major);
            addHosts({ { folder, QString::number(major) + ".0.1" } });
            QVERIFY(QDir().mkpath(apps->path() + "/" + folder + "/Plug-ins.localized"));
            folders << folder;
        }
        PluginsInstaller installer(nullptr, locations(VELUMO_EXTENSIONS_DIR),
                                   runner(PLAN_CHILD, CLEARING_ELEVATION));
        installer.findIllustrators();
        for (int i = 0; i < 10; ++i)
            installer.toggle(i, true);
        QVERIFY2(installer.install(), qPrintable(installer.errorDescription()));
        QCOMPARE(installer.errorTitle(), QString());
        for (int major = 16; major <= 25; ++major) {
            const QFileInfo link(pluginPathOf(path("Illustrator " + QString::number(major))));
            const QString build
                    = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-" + pluginSuffixForVersion(major) + ".aip";
            QCOMPARE(link.symLinkTarget(), build);
            QVERIFY(link.exists());
        }
        for (const QVariant &item : installer.illustrators())
            QCOMPARE(item.toMap().value("installed"), true);

        // Unticking all ten and installing again removes every link.
        for (int i = 0; i < 10; ++i)
            installer.toggle(i, false);
        QVERIFY(installer.install());
        for (const QString &folder : folders)
            QVERIFY(!QFileInfo(pluginPathOf(path(folder))).isSymLink());
        for (const QVariant &item : installer.illustrators())
            QCOMPARE(item.toMap().value("installed"), false);
        // Removal leaves the build itself in place.
        QVERIFY(QFile::exists(QString(VELUMO_EXTENSIONS_DIR) + "/velumo-2021.aip"));
    }

private:
    // Every plug-in below the applications, reached without following a link, with its target.
    static QStringList pluginsIn(const QString &applications)
    {
        QStringList plugins;
        // Without QDirIterator::FollowSymlinks the walk does not enter linked folders, so a
        // plug-in reached through a link is counted once; a plug-in that is not a link shows an
        // empty target.
        QDirIterator it(applications, { "velumo.aip" },
                        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo plugin(it.next());
            plugins << plugin.filePath() + " -> " + plugin.symLinkTarget();
        }
        plugins.sort();
        return plugins;
    }

    // Prefix of the probe's files: ".args", ".mode" and ".plan" are appended to it.
    QString record() const { return records->path() + "/probe"; }
    QString path(const QString &folder) const
    {
        return apps->path() + "/" + folder + "/Adobe Illustrator.app";
    }

    // One release bundle per folder name with that version; returns each bundle's major.
    QMap<QString, int> addHosts(const QVector<QPair<QString, QString>> &hosts)
    {
        QMap<QString, int> majors;
        for (const auto &host : hosts) {
            // QVERIFY returns without a value, so this helper, which returns a map, aborts with
            // qFatal instead.
            if (!makeHostBundle(path(host.first), releaseIdentifier, host.second))
                qFatal("can't make a host bundle");
            majors.insert(path(host.first), host.second.toInt());
        }
        return majors;
    }

    // The default extensions folder is only a path for cases that never link a real build.
    InstallerLocations locations(const QString &extensions
                                 = "/Applications/Velumo.app/Contents/Resources/Extensions") const
    {
        InstallerLocations locations;
        locations.applicationFolders = QStringList { apps->path() };
        locations.extensionsFolder = extensions;
        return locations;
    }
    // The elevation is a shell script run by /bin/sh that starts program; the test picks
    // FAKE_ELEVATION or CLEARING_ELEVATION.
    static PrivilegedRunner runner(const QString &program, const char *elevation = FAKE_ELEVATION)
    {
        PrivilegedRunner runner;
        runner.program = program;
        runner.elevation = { { "/bin/sh", elevation }, false };
        return runner;
    }

    // Both are recreated by init before every case.
    QScopedPointer<QTemporaryDir> apps;
    QScopedPointer<QTemporaryDir> records;
    // The test's own temporary folder, where TMPDIR goes back after a case pointed it elsewhere.
    const QByteArray testTmpdir = qgetenv("TMPDIR");
};

QTEST_GUILESS_MAIN(TestPluginsInstaller)
#include "tst_pluginsinstaller.moc"
