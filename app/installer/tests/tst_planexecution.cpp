#include "installertestsupport.h"

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"
#include "installer/planexecution.h"
#include "installer/pluginbuilds.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace installertest;

namespace {

// Every entry below the folders: links with their targets, files with their contents.
QStringList snapshot(const QStringList &roots)
{
    QStringList entries;
    for (const QString &root : roots) {
        QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (info.isSymLink())
                entries << info.filePath() + " -> " + info.symLinkTarget();
            else if (info.isDir())
                entries << info.filePath() + "/";
            else
                entries << info.filePath() + " = " + QString::fromUtf8(QFile(info.filePath()).readAll());
        }
    }
    entries.sort();
    return entries;
}

QVariantMap entry(const QString &symlink, const QString &target, bool enabled)
{
    return { { "symlink", symlink }, { "target", target }, { "enabled", enabled } };
}

} // namespace

// The privileged child's work on fake host installations: the links it makes and removes, what it
// refuses, and its log lines and exit statuses.
class TestPlanExecution : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        apps.reset(new QTemporaryDir);
        outside.reset(new QTemporaryDir);
        QVERIFY(apps->isValid() && outside->isValid());
        extensions = outside->path() + "/Velumo.app/Contents/Resources/Extensions";
        QVERIFY(writeFile(extensions + "/velumo-2021.aip", "build 25"));
        QVERIFY(writeFile(extensions + "/velumo-cs6.aip", "build 16"));
        QVERIFY(writeFile(outside->path() + "/victim", "keep me"));
        addHost("Illustrator 2021", "25.0", true);
        addHost("Illustrator CS6", "16.0", true);
        addHost("Illustrator 2020", "24.0", true);
        addHost("Illustrator 2019", "23.0", false);
        addHost("Illustrator Future", "26.0", true);
        locations.applicationFolders = QStringList { apps->path() };
        locations.extensionsFolder = extensions;
        installations = findIllustratorInstallations(locations.applicationFolders);
        QCOMPARE(installations.size(), 5);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        const QString created = "INFORMATION: Installing %L -> %T... OK";
        const QString exists = "INFORMATION: Symlink %L already exists. Trying to remove it first";
        const QString removedFirst = "INFORMATION:  - removed successfully";
        QTest::newRow("create") << "Illustrator 2021"
                                << "nothing" << true << QStringList { created } << 0 << "link";
        QTest::newRow("replace a link")
                << "Illustrator 2021"
                << "link" << true << QStringList { exists, removedFirst, created } << 0 << "link";
        QTest::newRow("replace a dangling link")
                << "Illustrator 2021"
                << "dangling" << true << QStringList { exists, removedFirst, created } << 0 << "link";
        QTest::newRow("replace a file")
                << "Illustrator 2021"
                << "file" << true << QStringList { exists, removedFirst, created } << 0 << "link";
        QTest::newRow("folder in the way")
                << "Illustrator 2021"
                << "folder" << true << QStringList { exists, "ERROR:  - FAILED, skipping this Illustrator" }
                << 1 << "folder";
        QTest::newRow("missing plug-ins folder")
                << "Illustrator 2019"
                << "nothing" << true << QStringList { "ERROR: Installing %L -> %T... FAILED" } << 1
                << "nothing";
        QTest::newRow("missing target") << "Illustrator 2020"
                                        << "nothing" << true << QStringList { created } << 0 << "link";
        QTest::newRow("remove a link")
                << "Illustrator 2021"
                << "link" << false << QStringList { "INFORMATION: Removing %L... OK" } << 0 << "nothing";
        QTest::newRow("remove a dangling link")
                << "Illustrator CS6"
                << "dangling" << false << QStringList { "INFORMATION: Removing %L... OK" } << 0 << "nothing";
        QTest::newRow("remove a copied file")
                << "Illustrator 2021"
                << "file" << false << QStringList { "INFORMATION: Removing %L... OK" } << 0 << "nothing";
        QTest::newRow("remove nothing")
                << "Illustrator 2021"
                << "nothing" << false << QStringList { "INFORMATION: Skipping %L as it does not exist" } << 0
                << "nothing";
        QTest::newRow("remove a folder")
                << "Illustrator 2021"
                << "folder" << false << QStringList { "ERROR: Removing %L... FAILED" } << 1 << "folder";
    }
    void steps()
    {
        QFETCH(QString, host);
        QFETCH(QString, before);
        QFETCH(bool, enabled);
        QFETCH(QStringList, lines);
        QFETCH(int, status);
        QFETCH(QString, after);
        const IllustratorInstallation installation = installationIn(host);
        const QString link = installation.pluginPath;
        const QString target
                = extensions + "/velumo-" + pluginSuffixForVersion(installation.majorVersion) + ".aip";
        if (before == "link")
            QVERIFY(QFile::link(extensions + "/velumo-cs6.aip", link));
        else if (before == "dangling")
            QVERIFY(QFile::link(outside->path() + "/gone.aip", link));
        else if (before == "file")
            QVERIFY(writeFile(link, "copied by hand"));
        else if (before == "folder")
            QVERIFY(QDir().mkpath(link));

        const LogTail log;
        QCOMPARE(executePlan({ entry(link, target, enabled) }, installations, extensions), status);

        QStringList expected { "INFORMATION: Installation plan:",
                               QString("INFORMATION:  - symlink: %1 -> target: %2, install: %3")
                                       .arg(link, target, enabled ? "true" : "false"),
                               "INFORMATION: Processing according to the plan" };
        for (QString line : lines)
            expected << line.replace("%L", link).replace("%T", target);
        expected << QString("INFORMATION: Installation done. Number of errors: %1").arg(status);
        QCOMPARE(log.lines(), expected);

        const QFileInfo info(link);
        if (after == "link")
            QCOMPARE(info.symLinkTarget(), target);
        else if (after == "folder")
            QVERIFY(info.isDir() && !info.isSymLink());
        else
            QVERIFY(!info.exists() && !info.isSymLink());
        QVERIFY(QFile::exists(extensions + "/velumo-cs6.aip"));
    }

    // An entry that names anything but a found installation's plug-in path, or, to install, anything
    // but this application's build for it, is refused and touches nothing.
    void refusedEntries_data()
    {
        QTest::addColumn<QString>("symlink");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("reason");
        const QString plugins = "%A/Illustrator 2021/Plug-ins.localized";
        const QString build = "%E/velumo-2021.aip";
        const QString notFound
                = "the link is not the plug-in path of a host installation found on this computer";
        const QString wrongTarget = "the target is not this application's plug-in build for that host";
        QTest::newRow("link outside a plug-ins folder")
                << "%A/Illustrator 2021/velumo.aip" << build << true << notFound;
        QTest::newRow("link elsewhere") << "%O/velumo.aip" << build << true << notFound;
        QTest::newRow("removing another file") << "%O/victim" << build << false << notFound;
        QTest::newRow("another name in a plug-ins folder")
                << plugins + "/other.aip" << build << true << notFound;
        QTest::newRow("link through ..")
                << "%A/Illustrator 2021/../Illustrator 2021/Plug-ins.localized/velumo.aip" << build << true
                << notFound;
        QTest::newRow("removing through ..")
                << "%A/Illustrator 2021/Plug-ins.localized/../Plug-ins.localized/velumo.aip" << build << false
                << notFound;
        QTest::newRow("empty link") << "" << build << true << notFound;
        QTest::newRow("target outside the extensions folder") << plugins + "/velumo.aip"
                                                              << "%O/evil.aip" << true << wrongTarget;
        QTest::newRow("target through ..") << plugins + "/velumo.aip"
                                           << "%E/../Extensions/velumo-2021.aip" << true << wrongTarget;
        QTest::newRow("target for another version") << plugins + "/velumo.aip"
                                                    << "%E/velumo-cs6.aip" << true << wrongTarget;
        QTest::newRow("empty target") << plugins + "/velumo.aip"
                                      << "" << true << wrongTarget;
        QTest::newRow("host without a build") << "%A/Illustrator Future/Plug-ins.localized/velumo.aip"
                                              << "%E/velumo-.aip" << true << wrongTarget;
    }
    void refusedEntries()
    {
        QFETCH(QString, symlink);
        QFETCH(QString, target);
        QFETCH(bool, enabled);
        QFETCH(QString, reason);
        for (QString *path : { &symlink, &target })
            path->replace("%A", apps->path()).replace("%O", outside->path()).replace("%E", extensions);
        QVERIFY(QFile::link(extensions + "/velumo-cs6.aip", installationIn("Illustrator 2021").pluginPath));
        const QStringList before = snapshot({ apps->path(), outside->path() });

        const LogTail log;
        QCOMPARE(executePlan({ entry(symlink, target, enabled) }, installations, extensions), 1);
        QCOMPARE(snapshot({ apps->path(), outside->path() }), before);
        QVERIFY2(log.lines().contains(QString("ERROR: Refusing %1 -> %2: %3").arg(symlink, target, reason)),
                 qPrintable(log.lines().join('\n')));
    }

    // A folder on the way to the plug-in that is a link, or no folder at all, whether it was so when
    // the installation was found or became so afterwards: the entry is refused and nothing is
    // touched, neither in the folder the link points at nor anywhere else.
    void folderOnTheWayNotFollowed_data()
    {
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("run");
        const QString plugins = "Illustrator 2021/Plug-ins.localized";
        QTest::newRow("plug-ins folder a link, install") << plugins << "link"
                                                         << "install";
        QTest::newRow("plug-ins folder a link, remove") << plugins << "link"
                                                        << "remove";
        QTest::newRow("plug-ins folder a link, remove all") << plugins << "link"
                                                            << "remove all";
        QTest::newRow("plug-ins folder a file, install") << plugins << "file"
                                                         << "install";
        QTest::newRow("host folder a link, install") << "Illustrator 2021"
                                                     << "link"
                                                     << "install";
        QTest::newRow("host folder a link, remove") << "Illustrator 2021"
                                                    << "link"
                                                    << "remove";
    }
    void folderOnTheWayNotFollowed()
    {
        QFETCH(QString, replaced);
        QFETCH(QString, by);
        QFETCH(QString, run);
        // A folder only the administrator may write, holding what the link would reach.
        const QString protectedFolder = outside->path() + "/protected";
        QVERIFY(writeFile(protectedFolder + "/velumo.aip", "the administrator's"));
        QVERIFY(writeFile(protectedFolder + "/Plug-ins.localized/velumo.aip", "the administrator's"));
        const QString at = apps->path() + "/" + replaced;
        QVERIFY(QDir().rename(at, outside->path() + "/moved away"));
        QVERIFY(by == "link" ? QFile::link(protectedFolder, at) : writeFile(at, "not a folder"));
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QString target = run == "install" ? extensions + "/velumo-2021.aip" : QString();
        const QStringList before = snapshot({ apps->path(), outside->path() });

        const LogTail log;
        QCOMPARE(run == "remove all"
                         ? uninstallAll(locations)
                         : executePlan({ entry(link, target, run == "install") }, installations, extensions),
                 1);
        QCOMPARE(snapshot({ apps->path(), outside->path() }), before);
        const QString refusal = "ERROR: Refusing " + link + " -> " + target + ": '" + at
                                + "' is a symbolic link or not a folder";
        QVERIFY2(log.lines().contains(refusal), qPrintable(log.lines().join('\n')));
    }

    void refusalLeavesTheOtherEntries()
    {
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QVariantList plan { entry(outside->path() + "/velumo.aip", extensions + "/velumo-2021.aip",
                                        true),
                                  entry(link, extensions + "/velumo-2021.aip", true) };
        QCOMPARE(executePlan(plan, installations, extensions), 1);
        QCOMPARE(QFileInfo(link).symLinkTarget(), extensions + "/velumo-2021.aip");
        QVERIFY(!QFileInfo(outside->path() + "/velumo.aip").isSymLink());
    }

    void planFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        const QStringList discovery { "INFORMATION: Searching for Illustrator installations" };
        QTest::newRow("missing") << "missing" << 2 << QStringList { "INFORMATION:  - Error: File not found" };
        QTest::newRow("dangling link")
                << "dangling" << 2 << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("link to a plan")
                << "link" << 2 << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("folder") << "folder" << 2 << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("named pipe") << "pipe" << 2
                                    << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("truncated") << "truncated" << 2
                                   << QStringList { "ERROR:  - Error: Can't read the installation plan" };
        QTest::newRow("malformed") << "malformed" << 2
                                   << QStringList { "ERROR:  - Error: Can't read the installation plan" };
        QTest::newRow("empty plan") << "empty" << 0
                                    << QStringList { "INFORMATION: Installation plan:",
                                                     "INFORMATION: Processing according to the plan",
                                                     "INFORMATION: Installation done. Number of errors: 0" };
    }
    void planFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        const QString path = outside->path() + "/plan";
        if (kind == "dangling")
            QVERIFY(QFile::link(outside->path() + "/gone", path));
        else if (kind == "link")
            QVERIFY(writeFile(outside->path() + "/real plan", QByteArray(4, '\0'))
                    && QFile::link(outside->path() + "/real plan", path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "truncated")
            QVERIFY(writeFile(path, QByteArray::fromHex("00000001000000080000000003")));
        else if (kind == "malformed")
            QVERIFY(writeFile(path, "not a plan at all"));
        else if (kind == "empty")
            QVERIFY(writeFile(path, QByteArray(4, '\0')));

        const LogTail log;
        QCOMPARE(runPlanFile(path, locations), status);
        QStringList actual = log.lines();
        if (status == 0) {
            QVERIFY(actual.startsWith("INFORMATION: Searching for Illustrator installations"));
            actual = actual.mid(actual.indexOf("INFORMATION:  - Done") + 1);
        }
        QCOMPARE(actual, lines);
    }

    // Opening the plan waits for nothing: a named pipe there, or a link to one, is refused at once.
    // The child runs as a process, so that one that waits for a writer fails the test instead of
    // holding it.
    void planThatIsANamedPipe_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("named pipe") << false;
        QTest::newRow("link to a named pipe") << true;
    }
    void planThatIsANamedPipe()
    {
        QFETCH(bool, throughALink);
        const QString pipe = outside->path() + "/pipe";
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString path = throughALink ? outside->path() + "/plan" : pipe;
        if (throughALink)
            QVERIFY(QFile::link(pipe, path));

        const PlanChildRun run = runPlanChild(PLAN_CHILD, "--install-plugins=" + path, { apps->path() });
        QVERIFY2(run.ended, "the child waits for the named pipe");
        QCOMPARE(run.status, 2);
        QVERIFY2(run.lines.contains(" - Error: Can't open file"), qPrintable(run.lines.join('\n')));
    }

    // Of the entries naming one plug-in path, however spelled, the first is carried out and each
    // later one is refused alone and counted, so that none undoes another's step; the entries around
    // them are carried out. Through the child, linking the build's real plug-in builds.
    void pluginPathNamedTwice_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("firstEnabled");
        QTest::addColumn<bool>("secondEnabled");
        const QString link = "%A/Illustrator 2021/Plug-ins.localized/velumo.aip";
        QTest::newRow("installed, then removed") << link << true << false;
        QTest::newRow("removed, then installed") << link << false << true;
        QTest::newRow("installed twice") << link << true << true;
        QTest::newRow("spelled another way")
                << "%A/Illustrator 2021/./Plug-ins.localized//velumo.aip" << true << false;
        QTest::newRow("through a link to its folder") << "%O/plug-ins/velumo.aip" << true << false;
    }
    void pluginPathNamedTwice()
    {
        QFETCH(QString, second);
        QFETCH(bool, firstEnabled);
        QFETCH(bool, secondEnabled);
        second.replace("%A", apps->path()).replace("%O", outside->path());
        const QString builds = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-";
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QString link16 = installationIn("Illustrator CS6").pluginPath;
        const QString link24 = installationIn("Illustrator 2020").pluginPath;
        QVERIFY(QFile::link(QFileInfo(link).path(), outside->path() + "/plug-ins"));
        QVERIFY(QFile::link(builds + "cs6.aip", link));
        const QString plan = planFile({ entry(link, builds + "2021.aip", firstEnabled),
                                        entry(link16, builds + "cs6.aip", true),
                                        entry(second, builds + "2021.aip", secondEnabled),
                                        entry(link24, builds + "2020.aip", true) });

        const PlanChildRun run = runPlanChild(PLAN_CHILD, "--install-plugins=" + plan, { apps->path() });
        QCOMPARE(run.status, 1);
        if (firstEnabled)
            QCOMPARE(QFileInfo(link).symLinkTarget(), builds + "2021.aip");
        else
            QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link16).symLinkTarget(), builds + "cs6.aip");
        QCOMPARE(QFileInfo(link24).symLinkTarget(), builds + "2020.aip");
        QCOMPARE(run.lines.filter("Refusing"),
                 QStringList { "ERROR: Refusing " + second + " -> " + builds
                               + "2021.aip: an earlier entry of the plan names the same plug-in path" });
        QVERIFY(run.lines.contains("Installation done. Number of errors: 1"));
    }

    // The plan the window writes for what it found, read back and carried out by the child.
    void writtenPlanCarriedOut()
    {
        QVector<IllustratorInstallation> ticked = installations;
        ticked.erase(std::remove_if(ticked.begin(), ticked.end(),
                                    [](const IllustratorInstallation &i) { return i.majorVersion > 25; }),
                     ticked.end());
        for (IllustratorInstallation &installation : ticked)
            installation.installed = installation.majorVersion != 16;
        QVERIFY(QFile::link(extensions + "/velumo-cs6.aip", installationIn("Illustrator CS6").pluginPath));

        // No plug-ins folder beside the 2019 host.
        QCOMPARE(runPlanFile(planFile(makeInstallationPlan(ticked, extensions)), locations), 1);
        QCOMPARE(QFileInfo(installationIn("Illustrator 2021").pluginPath).symLinkTarget(),
                 extensions + "/velumo-2021.aip");
        QCOMPARE(QFileInfo(installationIn("Illustrator 2020").pluginPath).symLinkTarget(),
                 extensions + "/velumo-2020.aip");
        QVERIFY(!QFileInfo(installationIn("Illustrator CS6").pluginPath).isSymLink());
    }

    // Bundles whose Info.plist is a named pipe, a link (to an endless device, to a file of the
    // kernel's) or too large are left out, each logged once, and the installation beside them is
    // still found and linked.
    void unreadableBundlesBesideAnInstallation()
    {
        const QString a = apps->path();
        QVERIFY(QDir().mkpath(a + "/Illustrator 2021/Pipe.app/Contents"));
        QCOMPARE(::mkfifo(QFile::encodeName(a + "/Illustrator 2021/Pipe.app/Contents/Info.plist").constData(),
                          0600),
                 0);
        QVERIFY(QDir().mkpath(a + "/Zero.app/Contents"));
        QVERIFY(QFile::link("/dev/zero", a + "/Zero.app/Contents/Info.plist"));
        QVERIFY(QDir().mkpath(a + "/Kernel.app/Contents"));
        QVERIFY(QFile::link("/proc/version", a + "/Kernel.app/Contents/Info.plist"));
        QVERIFY(makeHostBundle(a + "/Large/Adobe Illustrator.app", releaseIdentifier, "25.0"));
        QFile large(a + "/Large/Adobe Illustrator.app/Contents/Info.plist");
        QVERIFY(large.open(QIODevice::Append) && large.write(QByteArray(2 * 1024 * 1024, ' ')) > 0);
        large.close();
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QString build = extensions + "/velumo-2021.aip";

        const LogTail log;
        QCOMPARE(runPlanFile(planFile({ entry(link, build, true) }), locations), 0);
        QCOMPARE(QFileInfo(link).symLinkTarget(), build);
        const QStringList lines = log.lines();
        const QStringList refusals {
            "Illustrator 2021/Pipe.app': its Info.plist is not a regular file",
            "Kernel.app': its Info.plist is a symbolic link",
            "Large/Adobe Illustrator.app': its Info.plist is larger than 1048576 bytes",
            "Zero.app': its Info.plist is a symbolic link"
        };
        for (const QString &refused : refusals)
            QCOMPARE(lines.count("ERROR:  - Skipping '" + a + "/" + refused), 1);
        QCOMPARE(lines.filter("Found").size(), 5);
    }

    // A link to a bundle that no path without a link reaches is listed, but the folder holding the
    // link is not the host's: nothing is made or removed there.
    void bundleOnlyThroughALink()
    {
        const QString bundle = outside->path() + "/Adobe Illustrator.app";
        QVERIFY(makeHostBundle(bundle, releaseIdentifier, "25.0"));
        QVERIFY(QFile::link(bundle, apps->path() + "/AI.app"));
        const QString link = apps->path() + "/Plug-ins.localized/velumo.aip";
        QVERIFY(writeFile(link, "the user's own"));
        const QString build = extensions + "/velumo-2021.aip";
        const QString plan = planFile({ entry(link, build, true) });
        const QStringList before = snapshot({ apps->path(), outside->path() });

        const LogTail log;
        QCOMPARE(runPlanFile(plan, locations), 1);
        QCOMPARE(uninstallAll(locations), 1);
        QCOMPARE(snapshot({ apps->path(), outside->path() }), before);
        const QString refusal = ": '" + apps->path() + "/AI.app' is a symbolic link or not a folder";
        const QStringList lines = log.lines();
        QVERIFY2(lines.contains("ERROR: Refusing " + link + " -> " + build + refusal),
                 qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("ERROR: Refusing " + link + " -> " + refusal), qPrintable(lines.join('\n')));
    }

    void pathNotUtf8_data()
    {
        QTest::addColumn<bool>("lookAlike");
        QTest::newRow("alone") << false;
        QTest::newRow("beside a folder whose name reads the same") << true;
    }
    // A folder named with a byte that is not UTF-8 has no text naming it byte for byte: its
    // installation is left out with a log line, and no link is made anywhere for the text it reads
    // as, also not in the folder whose name is that text.
    void pathNotUtf8()
    {
        QFETCH(bool, lookAlike);
        const QString staged = apps->path() + "/staged";
        QVERIFY(makeHostBundle(staged + "/Adobe Illustrator.app", releaseIdentifier, "25.0"));
        QVERIFY(QDir().mkpath(staged + "/Plug-ins.localized"));
        const QByteArray odd = QFile::encodeName(apps->path()) + "/Illus\xfftrator";
        QCOMPARE(::rename(QFile::encodeName(staged).constData(), odd.constData()), 0);
        const QString readsAs = apps->path() + "/Illus\uFFFDtrator";
        if (lookAlike)
            QVERIFY(QDir().mkpath(readsAs + "/Plug-ins.localized"));
        const QString link = readsAs + "/Plug-ins.localized/velumo.aip";
        const QString build = extensions + "/velumo-2021.aip";

        const LogTail log;
        QCOMPARE(findIllustratorInstallations(locations.applicationFolders).size(), installations.size());
        QCOMPARE(runPlanFile(planFile({ entry(link, build, true) }), locations), 1);
        struct stat status;
        for (const QByteArray &folder : { odd, QFile::encodeName(readsAs) })
            QCOMPARE(::lstat((folder + "/Plug-ins.localized/velumo.aip").constData(), &status), -1);
        // Once from each discovery: the window's here, then the child's.
        const QStringList lines = log.lines();
        QCOMPARE(lines.count("ERROR:  - Skipping '" + readsAs
                             + "/Adobe Illustrator.app': its path is not valid UTF-8"),
                 2);
        QVERIFY(lines.contains(
                "ERROR: Refusing " + link + " -> " + build
                + ": the link is not the plug-in path of a host installation found on this computer"));
    }

    void uninstallEverything()
    {
        const QString link25 = installationIn("Illustrator 2021").pluginPath;
        const QString link16 = installationIn("Illustrator CS6").pluginPath;
        const QString file24 = installationIn("Illustrator 2020").pluginPath;
        QVERIFY(QFile::link(extensions + "/velumo-2021.aip", link25));
        QVERIFY(QFile::link(outside->path() + "/gone.aip", link16));
        QVERIFY(writeFile(file24, "copied by hand"));

        const LogTail log;
        QCOMPARE(uninstallAll(locations), 0);
        const QStringList lines = log.lines();
        for (const QString &link : { link25, link16, file24 }) {
            QVERIFY(!QFileInfo(link).exists() && !QFileInfo(link).isSymLink());
            QVERIFY(lines.contains("INFORMATION:  - symlink: " + link + " -> target: , install: false"));
            QVERIFY(lines.contains("INFORMATION: Removing " + link + "... OK"));
        }
        QVERIFY(QFile::exists(extensions + "/velumo-2021.aip"));
        QCOMPARE(lines.last(), "INFORMATION: Installation done. Number of errors: 0");
    }

    void uninstallWithNothingInstalled()
    {
        const LogTail log;
        QCOMPARE(uninstallAll(locations), 0);
        const QStringList lines = log.lines();
        QCOMPARE(lines.mid(lines.indexOf("INFORMATION:  - Done") + 1),
                 QStringList(
                         { "INFORMATION: Installation plan:", "INFORMATION: Processing according to the plan",
                           "INFORMATION: Installation done. Number of errors: 0" }));
    }

private:
    QString planFile(const QVariantList &plan) const
    {
        QFile file(outside->path() + "/plan");
        if (!file.open(QIODevice::WriteOnly) || !writeInstallationPlan(file, plan))
            qFatal("can't write the plan");
        return file.fileName();
    }
    void addHost(const QString &folder, const QString &version, bool withPluginsFolder)
    {
        QVERIFY(makeHostBundle(apps->path() + "/" + folder + "/Adobe Illustrator.app", releaseIdentifier,
                               version));
        if (withPluginsFolder)
            QVERIFY(QDir().mkpath(apps->path() + "/" + folder + "/Plug-ins.localized"));
    }
    IllustratorInstallation installationIn(const QString &folder) const
    {
        for (const IllustratorInstallation &installation : installations)
            if (installation.appPath.startsWith(apps->path() + "/" + folder + "/"))
                return installation;
        return {};
    }

    QScopedPointer<QTemporaryDir> apps;
    QScopedPointer<QTemporaryDir> outside;
    QString extensions;
    InstallerLocations locations;
    QVector<IllustratorInstallation> installations;
};

QTEST_GUILESS_MAIN(TestPlanExecution)
#include "tst_planexecution.moc"
