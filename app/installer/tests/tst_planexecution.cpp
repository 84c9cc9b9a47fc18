/*
 * Runs the installer's plan execution against throwaway host installations built in temporary
 * folders, and checks the links it makes and removes, the entries it refuses, its log lines and
 * its exit statuses. Before every slot, init() lays out five fake host bundles under one folder
 * and their plug-in builds in a second folder, then runs discovery once. Each test then calls
 * executePlan, runPlanFile, uninstallAll or the separate plan child, and compares snapshot()
 * listings and captured log lines taken before and after. make() and expand() turn compact text
 * layouts into folders, files, links, moves and ownership changes. Tests that need another
 * account's ownership are skipped unless giveAway is possible, and the race tests repeat forty
 * runs while exchanging folders under the running child.
 */
#include "installertestsupport.h"

#include "installer/illustratordiscovery.h"
#include "installer/installationplan.h"
#include "installer/planexecution.h"
#include "installer/pluginbuilds.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

using namespace installertest;

namespace {

// Every entry below the folders: links with their targets, files with their contents.
QStringList snapshot(const QStringList &roots)
{
    // Entries from every root go into one list, so a single comparison covers both temporary
    // folders at once.
    QStringList entries;
    for (const QString &root : roots) {
        // QDir::System is needed so that dangling links and named pipes are listed, and Hidden so
        // that dot files are listed. Subdirectories without FollowSymlinks walks only real
        // folders, so whatever lies behind a link to a folder is not listed under the link's name.
        QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // A link is recorded with its target and never read through, so a link to a folder or
            // to a pipe adds one line and is not descended into or opened.
            const QFileInfo info(it.next());
            // This check comes first because QFileInfo reports a link's target type for isDir; a
            // link to a folder would otherwise be listed as a folder.
            if (info.isSymLink())
                entries << info.filePath() + " -> " + info.symLinkTarget();
            else if (info.isDir())
                entries << info.filePath() + "/";
            else
                entries << info.filePath() + " = " + QString::fromUtf8(readFile(info.filePath()));
        }
    }
    // Sorting removes the dependence on directory iteration order, so two snapshots compare equal
    // exactly when the same entries, targets and contents are present.
    entries.sort();
    return entries;
}

// Builds one plan entry with all three keys; keysLeftOut writes its maps by hand so that it can
// leave keys out.
QVariantMap entry(const QString &symlink, const QString &target, bool enabled)
{
    return { { "symlink", symlink }, { "target", target }, { "enabled", enabled } };
}

// Exchanges what lies at the two paths in one step, as an account may with its own entries.
bool exchange(const QString &first, const QString &second)
{
    // RENAME_EXCHANGE swaps the two entries atomically, so at no moment is either path missing.
    // Both paths must already exist, and the call fails on file systems without exchange support;
    // every caller checks the result.
    return ::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                       QFile::encodeName(second).constData(), RENAME_EXCHANGE)
           == 0;
}

} // namespace

// The privileged child's work on fake host installations: the links it makes and removes, what it
// refuses, and its log lines and exit statuses.
class TestPlanExecution : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each slot with fresh temporary folders, so links, pipes and ownership changes
    // from one test never reach the next.
    void init()
    {
        // reset deletes the previous QTemporaryDir, which removes its whole tree.
        apps.reset(new QTemporaryDir);
        outside.reset(new QTemporaryDir);
        QVERIFY(apps->isValid() && outside->isValid());
        // The extensions folder lies under the outside folder, so discovery over the application
        // folder never meets the plug-in builds.
        extensions = outside->path() + "/Velumo.app/Contents/Resources/Extensions";
        // Only the version 25 and version 16 builds exist; the "missing target" rows depend on
        // there being no version 24 build, and writtenPlanCarriedOut writes that build itself.
        QVERIFY(writeFile(extensions + "/velumo-2021.aip", "build 25"));
        QVERIFY(writeFile(extensions + "/velumo-cs6.aip", "build 16"));
        // The victim file is what the "removing another file" refusal row aims at; its snapshot
        // line shows that it survived.
        QVERIFY(writeFile(outside->path() + "/victim", "keep me"));
        // Five hosts: the version 23 host has no plug-ins folder, which the "missing plug-ins
        // folder" row needs, and the version 26 host is the one the "host without a build" row
        // uses.
        addHost("Illustrator 2021", "25.0", true);
        addHost("Illustrator CS6", "16.0", true);
        addHost("Illustrator 2020", "24.0", true);
        addHost("Illustrator 2019", "23.0", false);
        addHost("Illustrator Future", "26.0", true);
        locations.applicationFolders = QStringList { apps->path() };
        locations.extensionsFolder = extensions;
        // Discovery runs here once; the tests reuse this list, and some change the disk after it
        // so that the list no longer matches.
        installations = findIllustratorInstallations(locations.applicationFolders);
        // All five bundles are listed, the one without a plug-ins folder included, so discovery
        // does not require that folder.
        QCOMPARE(installations.size(), 5);
    }

    // Each row names the host folder, what lies at its plug-in path beforehand, whether to
    // install, the step lines with %L for the link and %T for the target, the expected status and
    // what remains afterwards.
    void steps_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        // The two spaces after the colon in the removal line are part of the log format and must
        // match exactly.
        const QString created = "INFORMATION: Installing %L -> %T... OK";
        const QString exists = "INFORMATION: Symlink %L already exists. Trying to remove it first";
        const QString removedFirst = "INFORMATION:  - removed successfully";
        QTest::newRow("create") << "Illustrator 2021"
                                << "nothing" << true << QStringList { created } << 0 << "link";
        // A live link, a dangling link and a plain file all produce the same three lines: each is
        // removed before the new link is made.
        QTest::newRow("replace a link")
                << "Illustrator 2021"
                << "link" << true << QStringList { exists, removedFirst, created } << 0 << "link";
        QTest::newRow("replace a dangling link")
                << "Illustrator 2021"
                << "dangling" << true << QStringList { exists, removedFirst, created } << 0 << "link";
        QTest::newRow("replace a file")
                << "Illustrator 2021"
                << "file" << true << QStringList { exists, removedFirst, created } << 0 << "link";
        // A real folder at the plug-in path cannot be removed, so that host is skipped with one
        // error and the folder stays.
        QTest::newRow("folder in the way")
                << "Illustrator 2021"
                << "folder" << true << QStringList { exists, "ERROR:  - FAILED, skipping this Illustrator" }
                << 1 << "folder";
        // The version 23 host has no plug-ins folder, so making the link fails and nothing is
        // created.
        QTest::newRow("missing plug-ins folder")
                << "Illustrator 2019"
                << "nothing" << true << QStringList { "ERROR: Installing %L -> %T... FAILED" } << 1
                << "nothing";
        // With no version 24 build in the extensions folder, the entry fails with this reason
        // before anything is removed.
        const QString noBuild = "ERROR: Installing %L -> %T... FAILED: no plug-in build at the target";
        QTest::newRow("missing target") << "Illustrator 2020"
                                        << "nothing" << true << QStringList { noBuild } << 1 << "nothing";
        // The expected "old link" shows that an existing link survives a failed install: the check
        // for the build comes before the removal.
        QTest::newRow("missing target, an old link in place")
                << "Illustrator 2020"
                << "link" << true << QStringList { noBuild } << 1 << "old link";
        // Removal rows: a link, a dangling link and a hand-copied file are all removed with status
        // 0, and an empty path only logs a skip line.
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
        // A folder at the plug-in path is not removed, and the removal counts as one error.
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
        // The installation comes from init's discovery, so its pluginPath names a folder that
        // exists for every host except the version 23 host.
        const IllustratorInstallation installation = installationIn(host);
        const QString link = installation.pluginPath;
        // The target is built as the plan writer would build it; the rows expect it to name the
        // version 25 build for the version 25 host and a missing file for the version 24 host.
        const QString target
                = extensions + "/velumo-" + pluginSuffixForVersion(installation.majorVersion) + ".aip";
        // The live link points at the version 16 build, so replacing it checks that the old target
        // survives; the dangling link points at a name never created.
        if (before == "link")
            QVERIFY(QFile::link(extensions + "/velumo-cs6.aip", link));
        else if (before == "dangling")
            QVERIFY(QFile::link(outside->path() + "/gone.aip", link));
        else if (before == "file")
            QVERIFY(writeFile(link, "copied by hand"));
        else if (before == "folder")
            QVERIFY(QDir().mkpath(link));

        // LogTail captures only the lines written from here on, so the set-up steps above do not
        // reach the comparison.
        const LogTail log;
        // One entry per run; the returned status is compared with the row, and for these
        // single-entry rows it equals the error count in the final line.
        QCOMPARE(executePlan({ entry(link, target, enabled) }, installations, extensions), status);

        // The log always starts with the plan listing, one line per entry, printing the install
        // flag as "true" or "false", before any step line.
        QStringList expected { "INFORMATION: Installation plan:",
                               QString("INFORMATION:  - symlink: %1 -> target: %2, install: %3")
                                       .arg(link, target, enabled ? "true" : "false"),
                               "INFORMATION: Processing according to the plan" };
        // line is a copy, so replace() changes neither the fetched list nor the next iteration's
        // template.
        for (QString line : lines)
            expected << line.replace("%L", link).replace("%T", target);
        expected << QString("INFORMATION: Installation done. Number of errors: %1").arg(status);
        QCOMPARE(log.lines(), expected);

        // symLinkTarget returns an absolute target path, and it is empty when the path is not a
        // link, so a plain file at the link fails the "link" and "old link" cases.
        const QFileInfo info(link);
        if (after == "link")
            QCOMPARE(info.symLinkTarget(), target);
        else if (after == "old link")
            QCOMPARE(info.symLinkTarget(), extensions + "/velumo-cs6.aip");
        else if (after == "folder")
            QVERIFY(info.isDir() && !info.isSymLink());
        else
            QVERIFY(!info.exists() && !info.isSymLink());
        // No removal or replacement may delete the build that an old link pointed at.
        QVERIFY(QFile::exists(extensions + "/velumo-cs6.aip"));
    }

    // An entry that names anything but a found installation's plug-in path, or, to install, anything
    // but this application's build for it, is refused and touches nothing.
    void refusedEntries_data()
    {
        // Paths use %A for the application folder, %O for the outside folder and %E for the
        // extensions folder, expanded in refusedEntries.
        QTest::addColumn<QString>("symlink");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("reason");
        const QString plugins = "%A/Illustrator 2021/Plug-ins.localized";
        const QString build = "%E/velumo-2021.aip";
        const QString notFound
                = "the link is not the plug-in path of a host installation found on this computer";
        const QString wrongTarget = "the target is not this application's plug-in build for that host";
        // A link beside the plug-ins folder, not in it, is refused like any path outside the
        // hosts.
        QTest::newRow("link outside a plug-ins folder")
                << "%A/Illustrator 2021/velumo.aip" << build << true << notFound;
        QTest::newRow("link elsewhere") << "%O/velumo.aip" << build << true << notFound;
        // A removal entry aimed at an unrelated file is refused, and the snapshot confirms that
        // the victim file still holds its content.
        QTest::newRow("removing another file") << "%O/victim" << build << false << notFound;
        // Only the one plug-in file name is accepted inside a plug-ins folder; other names there
        // are refused.
        QTest::newRow("another name in a plug-ins folder")
                << plugins + "/other.aip" << build << true << notFound;
        // Both ".." spellings resolve to the real plug-in path, yet the rows expect a refusal, for
        // installing and for removing.
        QTest::newRow("link through ..")
                << "%A/Illustrator 2021/../Illustrator 2021/Plug-ins.localized/velumo.aip" << build << true
                << notFound;
        QTest::newRow("removing through ..")
                << "%A/Illustrator 2021/Plug-ins.localized/../Plug-ins.localized/velumo.aip" << build << false
                << notFound;
        QTest::newRow("empty link") << "" << build << true << notFound;
        // These rows give the correct link and vary only the target: a file outside the extensions
        // folder, a ".." spelling of the right build, the version 16 build, and an empty target.
        QTest::newRow("target outside the extensions folder") << plugins + "/velumo.aip"
                                                              << "%O/evil.aip" << true << wrongTarget;
        QTest::newRow("target through ..") << plugins + "/velumo.aip"
                                           << "%E/../Extensions/velumo-2021.aip" << true << wrongTarget;
        QTest::newRow("target for another version") << plugins + "/velumo.aip"
                                                    << "%E/velumo-cs6.aip" << true << wrongTarget;
        QTest::newRow("empty target") << plugins + "/velumo.aip"
                                      << "" << true << wrongTarget;
        // The version 26 host gets a target with nothing between the prefix and the extension, and
        // the row expects it to be refused as not a build for that host.
        QTest::newRow("host without a build") << "%A/Illustrator Future/Plug-ins.localized/velumo.aip"
                                              << "%E/velumo-.aip" << true << wrongTarget;
    }
    void refusedEntries()
    {
        QFETCH(QString, symlink);
        QFETCH(QString, target);
        QFETCH(bool, enabled);
        QFETCH(QString, reason);
        // Looping over pointers to both strings lets one replace chain expand the link and the
        // target in place.
        for (QString *path : { &symlink, &target })
            path->replace("%A", apps->path()).replace("%O", outside->path()).replace("%E", extensions);
        // A live link is first put at the version 25 host's plug-in path, so an entry wrongly
        // carried out there, to install or to remove, would change it and the snapshot comparison
        // would catch it.
        QVERIFY(QFile::link(extensions + "/velumo-cs6.aip", installationIn("Illustrator 2021").pluginPath));
        // The snapshot covers both roots, including the victim file and the extensions builds, so
        // a change anywhere fails the test.
        const QStringList before = snapshot({ apps->path(), outside->path() });

        const LogTail log;
        // A single refused entry gives status 1.
        QCOMPARE(executePlan({ entry(symlink, target, enabled) }, installations, extensions), 1);
        QCOMPARE(snapshot({ apps->path(), outside->path() }), before);
        // The refusal line repeats the link and target as given, then the reason; on failure the
        // whole log is printed.
        QVERIFY2(log.lines().contains(QString("ERROR: Refusing %1 -> %2: %3").arg(symlink, target, reason)),
                 qPrintable(log.lines().join('\n')));
    }

    // A folder on the way to the plug-in that is an account's link into root's folder, or no folder
    // at all, put there after the installation was found: the entry is refused and nothing is
    // touched, neither in the folder the link points at nor anywhere else.
    void folderOnTheWayRefused_data()
    {
        // Each row names a path under the application folder to replace, whether a link or a plain
        // file replaces it, and which run to make.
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
    // The folder is replaced after init's discovery, so the installation the child is handed names
    // a path that has since changed under it.
    void folderOnTheWayRefused()
    {
        QFETCH(QString, replaced);
        QFETCH(QString, by);
        QFETCH(QString, run);
        // Only the link rows need another account's ownership; the plain-file row runs without
        // root.
        if (by == "link" && !canGiveAway())
            QSKIP("an account's link needs root to make");
        // A folder only the administrator may enter, holding what the link would reach.
        const QString protectedFolder = outside->path() + "/protected";
        // Two files cover both depths: when the plug-ins folder becomes the link, the plug-in path
        // reaches protected/velumo.aip, and when the host folder does, it reaches
        // protected/Plug-ins.localized/velumo.aip.
        QVERIFY(writeFile(protectedFolder + "/velumo.aip", "the administrator's"));
        QVERIFY(writeFile(protectedFolder + "/Plug-ins.localized/velumo.aip", "the administrator's"));
        // Mode 0700 leaves only the protected folder's owner able to enter it, which the refusal
        // text reports as root.
        QVERIFY(QFile::setPermissions(protectedFolder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString at = apps->path() + "/" + replaced;
        // The real folder is moved, not deleted, into the outside folder, so it stays in the
        // snapshot and any change inside it would be caught.
        QVERIFY(QDir().rename(at, outside->path() + "/moved away"));
        // The link is made by this process and then handed to the unprivileged account; the
        // plain-file row puts a file where a folder was.
        QVERIFY(by == "link" ? QFile::link(protectedFolder, at) && giveAway(at)
                             : writeFile(at, "not a folder"));
        const QString link = installationIn("Illustrator 2021").pluginPath;
        // Removal runs carry an empty target, which the refusal line then prints as nothing after
        // the arrow.
        const QString target = run == "install" ? extensions + "/velumo-2021.aip" : QString();
        const QStringList before = snapshot({ apps->path(), outside->path() });

        const LogTail log;
        // All three ways in, install, single removal and uninstallAll, are expected to end with
        // status 1 and leave the disk unchanged.
        QCOMPARE(run == "remove all"
                         ? uninstallAll(locations)
                         : executePlan({ entry(link, target, run == "install") }, installations, extensions),
                 1);
        QCOMPARE(snapshot({ apps->path(), outside->path() }), before);
        // The reason names the first replaced path that is a link or not a folder.
        QString refusal = "ERROR: Refusing " + link + " -> " + target + ": '" + at
                          + "' is a symbolic link or not a folder";
        // For a link, the reason adds both owners: the account that owns the link, and root (0) as
        // the owner of what it leads to.
        if (by == "link")
            refusal += " (the link belongs to " + unprivilegedOwner()
                       + ", what it leads to belongs to root (0))";
        QVERIFY2(log.lines().contains(refusal), qPrintable(log.lines().join('\n')));
    }

    // The folder the child is about to act in no longer holds the bundle it found: another bundle
    // lies in its place, it is gone, the application folder was exchanged for one without it, or a
    // link to it leads to another bundle by now. The entry is refused, to install and to remove, and
    // nothing changes anywhere, also not in the plug-ins folder beside whatever lies there now.
    void bundleNotTheOneFound_data()
    {
        // layout is made before discovery, bundle is the path to look up, and change is made after
        // discovery so that the found installation no longer matches the disk.
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QStringList>("change");
        const QString host = "%A/Illustrator 2021/Adobe Illustrator.app";
        // Each row that puts a file at the plug-in path gives a wrongly carried-out step something
        // to hit: a removal would delete it, and an install would replace it.
        const QString plugin = "file|%A/Illustrator 2021/Plug-ins.localized/velumo.aip";
        // The found bundle is moved away and a new one is made at the same path, so the path alone
        // still matches.
        QTest::newRow("another bundle in its place")
                << QStringList() << host
                << QStringList { "move|" + host + "|to=%O/moved.app", "bundle|" + host, plugin };
        QTest::newRow("the bundle gone")
                << QStringList() << host << QStringList { "move|" + host + "|to=%O/moved.app", plugin };
        // The whole application folder is moved aside, and the mkpath recreates it holding only a
        // plug-ins folder.
        QTest::newRow("the application folder exchanged for one without it")
                << QStringList() << host
                << QStringList { "move|%A|to=%O/apps", "folder|%A/Illustrator 2021/Plug-ins.localized",
                                 plugin };
        // The bundle is listed through the link AI.app; the change moves that link away and puts a
        // new one at the same name that leads to the Other bundle, whose plug-ins folder holds a
        // file.
        QTest::newRow("a link to the bundle leading to another")
                << QStringList { "bundle|%O/Kept/Adobe Illustrator.app", "folder|%O/Kept/Plug-ins.localized",
                                 "bundle|%O/Other/Adobe Illustrator.app",
                                 "file|%O/Other/Plug-ins.localized/velumo.aip",
                                 "link|%A/AI.app|to=%O/Kept/Adobe Illustrator.app" }
                << "%A/AI.app"
                << QStringList { "move|%A/AI.app|to=%O/old link",
                                 "link|%A/AI.app|to=%O/Other/Adobe Illustrator.app" };
        // Here the link stays and the bundle it leads to is moved, so the link dangles.
        QTest::newRow("a link to the bundle leading nowhere")
                << QStringList { "bundle|%O/Kept/Adobe Illustrator.app", "folder|%O/Kept/Plug-ins.localized",
                                 "link|%A/AI.app|to=%O/Kept/Adobe Illustrator.app" }
                << "%A/AI.app" << QStringList { "move|%O/Kept/Adobe Illustrator.app|to=%O/moved.app" };
    }
    void bundleNotTheOneFound()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, bundle);
        QFETCH(QStringList, change);
        make(layout);
        // foundAt runs discovery again, because the layout adds bundles that init's list lacks.
        const IllustratorInstallation installation = foundAt(expand(bundle));
        QVERIFY2(!installation.pluginPath.isEmpty(), "the host is not listed");
        make(change);
        // QVERIFY inside make() returns only from make(), so this check is what stops the test
        // after a failed step.
        if (QTest::currentTestFailed())
            return;
        const QString build = extensions + "/velumo-2021.aip";
        const QStringList before = snapshot({ apps->path(), outside->path() });
        // Both an install and a removal are tried; since both are refused, the disk stays as the
        // one snapshot taken before.
        for (const bool enabled : { true, false }) {
            const LogTail log;
            const QString target = enabled ? build : QString();
            // The plan is checked against a list holding only this installation, so the refusal
            // must come from the bundle check, not from the path being absent from the list.
            QCOMPARE(executePlan({ entry(installation.pluginPath, target, enabled) }, { installation },
                                 extensions),
                     1);
            QCOMPARE(snapshot({ apps->path(), outside->path() }), before);
            const QString refusal = "ERROR: Refusing " + installation.pluginPath + " -> " + target + ": '"
                                    + expand(bundle)
                                    + "' is not the bundle that was found: it was moved, replaced or "
                                      "removed since";
            QVERIFY2(log.lines().contains(refusal), qPrintable(log.lines().join('\n')));
        }
    }

    // The first entry is refused and the second is carried out; the status is 1 for the refusal
    // alone.
    void refusalLeavesTheOtherEntries()
    {
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QVariantList plan { entry(outside->path() + "/velumo.aip", extensions + "/velumo-2021.aip",
                                        true),
                                  entry(link, extensions + "/velumo-2021.aip", true) };
        QCOMPARE(executePlan(plan, installations, extensions), 1);
        QCOMPARE(QFileInfo(link).symLinkTarget(), extensions + "/velumo-2021.aip");
        // The refused entry's path must not have received a link.
        QVERIFY(!QFileInfo(outside->path() + "/velumo.aip").isSymLink());
    }

    // An entry that did nothing, refused or with nothing to remove, claims no plug-in path: a later,
    // sound entry for the same folder is carried out.
    void entryThatDidNothingClaimsNoPath_data()
    {
        // Each row is a first entry that does nothing; the test follows it with a sound install
        // entry for the same plug-in path.
        QTest::addColumn<QString>("symlink");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("status");
        const QString link = "%A/Illustrator 2021/Plug-ins.localized/velumo.aip";
        // The "." spelling names the same folder, so if a refused entry claimed its path, the
        // sound entry after it would be refused as a duplicate.
        QTest::newRow("refused, spelled another way") << "%A/Illustrator 2021/./Plug-ins.localized/velumo.aip"
                                                      << "%E/velumo-2021.aip" << true << 1;
        QTest::newRow("refused for its target") << link << "%O/evil.aip" << true << 1;
        // Nothing lies at the path, so removing it succeeds without acting, and the status stays
        // 0.
        QTest::newRow("nothing to remove") << link << QString() << false << 0;
    }
    void entryThatDidNothingClaimsNoPath()
    {
        QFETCH(QString, symlink);
        QFETCH(QString, target);
        QFETCH(bool, enabled);
        QFETCH(int, status);
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QString build = extensions + "/velumo-2021.aip";
        // The sound entry comes second, so its success shows that the first entry claimed nothing.
        const QVariantList plan { entry(expand(symlink), expand(target), enabled), entry(link, build, true) };
        QCOMPARE(executePlan(plan, installations, extensions), status);
        QCOMPARE(QFileInfo(link).symLinkTarget(), build);
    }

    // A key left out of an entry reads as an empty text or false: that entry alone is refused or
    // carried out, and the listing shows the missing value empty.
    void keysLeftOut()
    {
        const QString link25 = installationIn("Illustrator 2021").pluginPath;
        const QString link16 = installationIn("Illustrator CS6").pluginPath;
        const QString build25 = extensions + "/velumo-2021.aip";
        const QString build16 = extensions + "/velumo-cs6.aip";
        // The version 16 link is put in place so that the second entry, whose missing install flag
        // reads as false, has something to remove.
        QVERIFY(QFile::link(build16, link16));
        // The first map lacks a target, the second an install flag, the third a link path.
        const QVariantList plan { QVariantMap { { "symlink", link25 }, { "enabled", true } },
                                  QVariantMap { { "symlink", link16 }, { "target", build16 } },
                                  QVariantMap { { "target", build25 }, { "enabled", true } } };

        const LogTail log;
        // runPlanFile reads the plan from a file and runs discovery first; it returns 1 although
        // the final line counts two errors, so this status marks that errors occurred, not how
        // many.
        QCOMPARE(runPlanFile(planFile(plan), locations), 1);
        QVERIFY(!QFileInfo(link25).isSymLink());
        QVERIFY(!QFileInfo(link16).isSymLink());
        QStringList lines = log.lines();
        // Discovery lines up to "- Done" are dropped; if that line were absent, indexOf would give
        // -1 and mid(0) would keep the whole log.
        lines = lines.mid(lines.indexOf("INFORMATION:  - Done") + 1);
        QCOMPARE(lines,
                 QStringList(
                         { "INFORMATION: Installation plan:",
                           "INFORMATION:  - symlink: " + link25 + " -> target: , install: true",
                           "INFORMATION:  - symlink: " + link16 + " -> target: " + build16 + ", install: ",
                           "INFORMATION:  - symlink:  -> target: " + build25 + ", install: true",
                           "INFORMATION: Processing according to the plan",
                           "ERROR: Refusing " + link25
                                   + " -> : the target is not this application's plug-in build for that host",
                           "INFORMATION: Removing " + link16 + "... OK",
                           "ERROR: Refusing  -> " + build25
                                   + ": the link is not the plug-in path of a host installation found on "
                                     "this computer",
                           "INFORMATION: Installation done. Number of errors: 2" }));
    }

    // Each row names what lies at the plan path, the status expected and the exact log lines.
    void planFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        const QStringList discovery { "INFORMATION: Searching for Illustrator installations" };
        // A plan that cannot be opened or read gives status 2, apart from the 1 that failed
        // entries give.
        QTest::newRow("missing") << "missing" << 2 << QStringList { "INFORMATION:  - Error: File not found" };
        // A dangling link, a link to a readable plan, a folder and a named pipe are all refused at
        // open with one message, so opening does not follow a link.
        QTest::newRow("dangling link")
                << "dangling" << 2 << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("link to a plan")
                << "link" << 2 << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("folder") << "folder" << 2 << QStringList { "INFORMATION:  - Error: Can't open file" };
        QTest::newRow("named pipe") << "pipe" << 2
                                    << QStringList { "INFORMATION:  - Error: Can't open file" };
        // A plan that opens but does not parse is logged at error level, unlike the open failures.
        QTest::newRow("truncated") << "truncated" << 2
                                   << QStringList { "ERROR:  - Error: Can't read the installation plan" };
        QTest::newRow("malformed") << "malformed" << 2
                                   << QStringList { "ERROR:  - Error: Can't read the installation plan" };
        // Only the empty plan runs discovery and the plan; with no entries the status is 0.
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
        // Every kind is placed at the same path that planFile would use.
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
        // Only status 0 is preceded by discovery; for the failing rows the expected list is the
        // whole log, which shows that the plan is opened and rejected before discovery logs
        // anything.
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

        // The child runs as a separate process limited to the application folder, so a child
        // blocked on the pipe ends in a timeout here instead of a hung test.
        const PlanChildRun run = runPlanChild(PLAN_CHILD, "--install-plugins=" + path, { apps->path() });
        QVERIFY2(run.ended, "the child waits for the named pipe");
        // A pipe, reached directly or through a link, gives the same status 2 as any plan that
        // cannot be opened.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.lines.contains(" - Error: Can't open file"), qPrintable(run.lines.join('\n')));
    }

    // Of the entries naming one plug-in path, however spelled, the first is carried out and each
    // later one is refused alone and counted, so that none undoes another's step; the entries around
    // them are carried out. Through the child, linking the build's real plug-in builds.
    void pluginPathNamedTwice_data()
    {
        // Each row sets the second entry's spelling of the version 25 plug-in path and the install
        // flags of both entries naming it.
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("firstEnabled");
        QTest::addColumn<bool>("secondEnabled");
        const QString link = "%A/Illustrator 2021/Plug-ins.localized/velumo.aip";
        QTest::newRow("installed, then removed") << link << true << false;
        QTest::newRow("removed, then installed") << link << false << true;
        QTest::newRow("installed twice") << link << true << true;
        QTest::newRow("spelled another way")
                << "%A/Illustrator 2021/./Plug-ins.localized//velumo.aip" << true << false;
        // This spelling reaches the plug-ins folder through a link made in the outside folder by
        // the test.
        QTest::newRow("through a link to its folder") << "%O/plug-ins/velumo.aip" << true << false;
    }
    void pluginPathNamedTwice()
    {
        QFETCH(QString, second);
        QFETCH(bool, firstEnabled);
        QFETCH(bool, secondEnabled);
        second.replace("%A", apps->path()).replace("%O", outside->path());
        // The child links the real builds from the build tree, not the fake files in the
        // extensions folder.
        const QString builds = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-";
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QString link16 = installationIn("Illustrator CS6").pluginPath;
        const QString link24 = installationIn("Illustrator 2020").pluginPath;
        // This link from the outside folder to the version 25 plug-ins folder lets the last row
        // name the same file through another path.
        QVERIFY(QFile::link(QFileInfo(link).path(), outside->path() + "/plug-ins"));
        // A link to another build already lies at the path, so a first entry that removes has
        // something to remove and an install replaces it.
        QVERIFY(QFile::link(builds + "cs6.aip", link));
        // Unrelated entries sit before and after the second naming, to show that they still run
        // around the refused one.
        const QString plan = planFile({ entry(link, builds + "2021.aip", firstEnabled),
                                        entry(link16, builds + "cs6.aip", true),
                                        entry(second, builds + "2021.aip", secondEnabled),
                                        entry(link24, builds + "2020.aip", true) });

        const PlanChildRun run = runPlanChild(PLAN_CHILD, "--install-plugins=" + plan, { apps->path() });
        // The single refused duplicate makes status 1.
        QCOMPARE(run.status, 1);
        // The first entry alone decides what lies at the path afterwards, whichever way the second
        // entry points.
        if (firstEnabled)
            QCOMPARE(QFileInfo(link).symLinkTarget(), builds + "2021.aip");
        else
            QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link16).symLinkTarget(), builds + "cs6.aip");
        QCOMPARE(QFileInfo(link24).symLinkTarget(), builds + "2020.aip");
        // Exactly one refusal, naming the second spelling as written in the plan.
        QCOMPARE(run.lines.filter("Refusing"),
                 QStringList { "ERROR: Refusing " + second + " -> " + builds
                               + "2021.aip: an earlier entry of the plan names the same plug-in path" });
        QVERIFY(run.lines.contains("Installation done. Number of errors: 1"));
    }

    // The plan the window writes for what it found, read back and carried out by the child.
    void writtenPlanCarriedOut()
    {
        // Hosts above version 25 are dropped, which removes the version 26 host that has no build.
        QVector<IllustratorInstallation> ticked = installations;
        ticked.erase(std::remove_if(ticked.begin(), ticked.end(),
                                    [](const IllustratorInstallation &i) { return i.majorVersion > 25; }),
                     ticked.end());
        // The installed flag is false for the version 16 host and true for the others; the checks
        // below expect the version 16 link removed and the others linked.
        for (IllustratorInstallation &installation : ticked)
            installation.installed = installation.majorVersion != 16;
        // A link is placed for the version 16 host so that its removal has something to remove.
        QVERIFY(QFile::link(extensions + "/velumo-cs6.aip", installationIn("Illustrator CS6").pluginPath));
        // A version 24 build is added so that the version 24 host can be linked.
        QVERIFY(writeFile(extensions + "/velumo-2020.aip", "build 24"));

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
        // The pipe bundle sits in the same host folder as the version 25 host, so skipping it must
        // not hide the real bundle beside it.
        QVERIFY(QDir().mkpath(a + "/Illustrator 2021/Pipe.app/Contents"));
        QCOMPARE(::mkfifo(QFile::encodeName(a + "/Illustrator 2021/Pipe.app/Contents/Info.plist").constData(),
                          0600),
                 0);
        QVERIFY(QDir().mkpath(a + "/Zero.app/Contents"));
        // A link to /dev/zero would give endless data if followed; the expected reason is that
        // Info.plist is a symbolic link.
        QVERIFY(QFile::link("/dev/zero", a + "/Zero.app/Contents/Info.plist"));
        QVERIFY(QDir().mkpath(a + "/Kernel.app/Contents"));
        QVERIFY(QFile::link("/proc/version", a + "/Kernel.app/Contents/Info.plist"));
        // A valid bundle of version 25 whose Info.plist gets 2 * 1024 * 1024 = 2097152 spaces
        // appended, which is over the 1048576-byte limit named in its log line.
        QVERIFY(makeHostBundle(a + "/Large/Adobe Illustrator.app", releaseIdentifier, "25.0"));
        QFile large(a + "/Large/Adobe Illustrator.app/Contents/Info.plist");
        QVERIFY(large.open(QIODevice::Append) && large.write(QByteArray(2 * 1024 * 1024, ' ')) > 0);
        large.close();
        const QString link = installationIn("Illustrator 2021").pluginPath;
        const QString build = extensions + "/velumo-2021.aip";

        const LogTail log;
        // Skipped bundles are not plan errors: the one entry succeeds and the status is 0.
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
        // The five "Found" lines are init's five hosts; none of the unreadable bundles is counted.
        QCOMPARE(lines.filter("Found").size(), 5);
    }

    // Links on the way to a plug-ins folder, through the child as root with the build's real
    // plug-in builds, for installing and then --uninstall-plugins: a link lying in a folder of root's
    // or of its own owner, whose owner is root or owns where it leads, is followed, and the plug-in
    // lands there alone; an account's link into another's folder, root's link that an account moved
    // into its own folder, or a chain longer than the kernel follows, is refused and nothing on disk
    // changes.
    void linksOnTheWay_data()
    {
        // Each row gives a layout, the bundle path as discovery lists it, where the plug-in link
        // should appear (empty when refused), the expected refusal reason and the status expected
        // from --uninstall-plugins.
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("uninstallStatus");
        // What the link leads to is root's, on its own or inside a folder only root may enter.
        const QString toRoot = " (the link belongs to %N, what it leads to belongs to root (0))";
        // A root-only folder holding a file that any write through a refused link would reach.
        const QStringList rootOnly { "folder|%O/protected|mode=700", "file|%O/protected/velumo.aip" };
        // A host folder owned by the unprivileged account holding a bundle made by root.
        const QStringList accountsHost { "folder|%A/Theirs|owner=nobody",
                                         "bundle|%A/Theirs/Adobe Illustrator.app" };
        // Accepted: the owner moved its host folder and links it back with its own link, so the
        // plug-in lands in the moved folder's plug-ins folder.
        QTest::newRow("a host folder moved and linked back by its owner")
                << QStringList { "folder|%O/Moved|owner=nobody", "bundle|%O/Moved/Adobe Illustrator.app",
                                 "folder|%O/Moved/Plug-ins.localized|owner=nobody",
                                 "link|%A/AI 2021|to=%O/Moved|owner=nobody" }
                << "%A/AI 2021/Adobe Illustrator.app"
                << "%O/Moved/Plug-ins.localized/velumo.aip" << QString() << 0;
        // Accepted: the plug-in lands beside the real bundle in the Kept folder, and the file at
        // the link's own side stays as it was.
        QTest::newRow("a link to a bundle kept elsewhere")
                << QStringList { "bundle|%O/Kept/Adobe Illustrator.app", "folder|%O/Kept/Plug-ins.localized",
                                 "link|%A/AI.app|to=%O/Kept/Adobe Illustrator.app",
                                 "file|%A/Plug-ins.localized/velumo.aip" }
                << "%A/AI.app"
                << "%O/Kept/Plug-ins.localized/velumo.aip" << QString() << 0;
        QTest::newRow("a plug-ins folder its owner shares through a link")
                << accountsHost
                           + QStringList { "folder|%O/Shared|owner=nobody",
                                           "link|%A/Theirs/Plug-ins.localized|to=%O/Shared|owner=nobody" }
                << "%A/Theirs/Adobe Illustrator.app"
                << "%O/Shared/velumo.aip" << QString() << 0;
        QTest::newRow("an account's link to its own bundle kept in its own folder")
                << QStringList { "folder|%O/Moved|owner=nobody",
                                 "bundle|%O/Moved/Adobe Illustrator.app|owner=nobody",
                                 "folder|%O/Moved/Plug-ins.localized|owner=nobody",
                                 "folder|%A/Theirs|owner=nobody",
                                 "link|%A/Theirs/AI.app|to=%O/Moved/Adobe Illustrator.app|owner=nobody" }
                << "%A/Theirs/AI.app"
                << "%O/Moved/Plug-ins.localized/velumo.aip" << QString() << 0;
        // Accepted: a chain of two links made by root, both followed.
        QTest::newRow("two of root's links to a host folder")
                << QStringList { "bundle|%O/Host/Adobe Illustrator.app", "folder|%O/Host/Plug-ins.localized",
                                 "link|%O/hop|to=%O/Host", "link|%A/AI 2021|to=%O/hop" }
                << "%A/AI 2021/Adobe Illustrator.app"
                << "%O/Host/Plug-ins.localized/velumo.aip" << QString() << 0;
        QTest::newRow("root's link to a host whose plug-ins folder its owner shares through a link")
                << QStringList { "folder|%O/Theirs|owner=nobody", "bundle|%O/Theirs/Adobe Illustrator.app",
                                 "folder|%O/Shared|owner=nobody",
                                 "link|%O/Theirs/Plug-ins.localized|to=%O/Shared|owner=nobody",
                                 "link|%A/AI 2021|to=%O/Theirs" }
                << "%A/AI 2021/Adobe Illustrator.app"
                << "%O/Shared/velumo.aip" << QString() << 0;
        // Refused rows: the account's link leads into a folder or file of root's, and the reason
        // names the first such link.
        QTest::newRow("an account's link into a root-only folder")
                << rootOnly + accountsHost
                           + QStringList { "link|%A/Theirs/Plug-ins.localized|to=%O/protected|owner=nobody" }
                << "%A/Theirs/Adobe Illustrator.app" << QString()
                << "'%A/Theirs/Plug-ins.localized' is a symbolic link or not a folder" + toRoot << 1;
        // The first link is the account's and leads to another of the account's links, so the
        // reason names the hop, whose target is root's.
        QTest::newRow("an account's two links into a root-only folder")
                << rootOnly + accountsHost
                           + QStringList { "link|%O/hop|to=%O/protected|owner=nobody",
                                           "link|%A/Theirs/Plug-ins.localized|to=%O/hop|owner=nobody" }
                << "%A/Theirs/Adobe Illustrator.app" << QString()
                << "'%O/hop' is a symbolic link or not a folder" + toRoot << 1;
        QTest::newRow("an account's link to root's host folder")
                << QStringList { "bundle|%O/Root's/Adobe Illustrator.app",
                                 "file|%O/Root's/Plug-ins.localized/velumo.aip",
                                 "link|%A/AI 2021|to=%O/Root's|owner=nobody" }
                << "%A/AI 2021/Adobe Illustrator.app" << QString()
                << "'%A/AI 2021' is a symbolic link or not a folder" + toRoot << 1;
        // The bundle itself is the account's, but the folder holding it belongs to root, which the
        // reason states in its own wording.
        QTest::newRow("an account's link to its bundle in a root-only folder")
                << QStringList { "folder|%O/protected|mode=700",
                                 "file|%O/protected/Plug-ins.localized/velumo.aip",
                                 "bundle|%O/protected/Adobe Illustrator.app|owner=nobody",
                                 "link|%A/AI.app|to=%O/protected/Adobe Illustrator.app|owner=nobody" }
                << "%A/AI.app" << QString()
                << "'%A/AI.app' is a symbolic link or not a folder (the link belongs to %N, the folder "
                   "holding what it leads to belongs to root (0))"
                << 1;
        // Root's links, an administrator's into a root-only folder, that an account moved out of its
        // own folder into one on the way: where one lies is the account's choice, not root's.
        const QString inTheAccounts = " (the link belongs to root (0), the folder holding it belongs to %N)";
        QTest::newRow("root's link moved into an account's host")
                << rootOnly + accountsHost
                           + QStringList { "link|%A/Theirs/Plug-ins.localized|to=%O/protected" }
                << "%A/Theirs/Adobe Illustrator.app" << QString()
                << "'%A/Theirs/Plug-ins.localized' is a symbolic link or not a folder" + inTheAccounts << 1;
        // The relative target resolves against the folder holding the link, so "../protected" from
        // the account's host folder reaches the root-only folder in the application folder.
        QTest::newRow("root's relative link moved into an account's host")
                << QStringList { "folder|%A/protected|mode=700", "file|%A/protected/velumo.aip" }
                           + accountsHost
                           + QStringList { "link|%A/Theirs/Plug-ins.localized|to=../protected" }
                << "%A/Theirs/Adobe Illustrator.app" << QString()
                << "'%A/Theirs/Plug-ins.localized' is a symbolic link or not a folder" + inTheAccounts << 1;
        // Root's link lies in the account's folder and is reached through root's own link; the
        // reason names the link in the account's folder.
        QTest::newRow("root's link moved into an account's folder that another link names")
                << rootOnly
                           + QStringList { "bundle|%A/Root's/Adobe Illustrator.app",
                                           "folder|%O/theirs|owner=nobody",
                                           "link|%O/theirs/plug-ins|to=%O/protected",
                                           "link|%A/Root's/Plug-ins.localized|to=%O/theirs/plug-ins" }
                << "%A/Root's/Adobe Illustrator.app" << QString()
                << "'%O/theirs/plug-ins' is a symbolic link or not a folder" + inTheAccounts << 1;
        // The plug-in lands beside the bundle, in root's folder, which the account's link may not
        // lead the child to even behind root's link.
        QTest::newRow("an account's link to its bundle in root's folder, behind root's link to a bundle")
                << QStringList { "file|%O/Root's/Plug-ins.localized/velumo.aip",
                                 "bundle|%O/Root's/Adobe Illustrator.app|owner=nobody",
                                 "folder|%O/theirs|owner=nobody",
                                 "link|%O/theirs/AI.app|to=%O/Root's/Adobe Illustrator.app|owner=nobody",
                                 "link|%A/AI.app|to=%O/theirs/AI.app" }
                << "%A/AI.app" << QString()
                << "'%O/theirs/AI.app' is a symbolic link or not a folder (the link belongs to %N, the "
                   "folder "
                   "holding what it leads to belongs to root (0))"
                << 1;

        // The link to the plug-ins folder is the first followed, then l1, l2 ...: l40 is the 41st.
        QStringList chain { "bundle|%A/Chained/Adobe Illustrator.app", "folder|%O/end",
                            "link|%A/Chained/Plug-ins.localized|to=%O/l1" };
        // Makes l1 to l40, each leading to the next, and l41 leading to the end folder; with the
        // link to the plug-ins folder that is 42 links, and l40 is the 41st followed.
        for (int i = 1; i <= 41; ++i)
            chain << QString("link|%O/l%1|to=%O/%2")
                             .arg(i)
                             .arg(i < 41 ? "l" + QString::number(i + 1) : "end");
        const QString tooMany = "' is a symbolic link or not a folder (more than 40 links on the way)";
        QTest::newRow("a chain of more than 40 links")
                << chain << "%A/Chained/Adobe Illustrator.app" << QString() << "'%O/l40" + tooMany << 0;
        // In the loop, the link to the plug-ins folder is followed first, then loop1 and loop2
        // alternate, so loop1 comes at even counts and loop2 at odd ones, and the 41st is loop2.
        QTest::newRow("links in a loop")
                << QStringList { "bundle|%A/Looped/Adobe Illustrator.app",
                                 "link|%A/Looped/Plug-ins.localized|to=%O/loop1", "link|%O/loop1|to=%O/loop2",
                                 "link|%O/loop2|to=%O/loop1" }
                << "%A/Looped/Adobe Illustrator.app" << QString() << "'%O/loop2" + tooMany << 0;
    }
    void linksOnTheWay()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, bundle);
        QFETCH(QString, plugin);
        QFETCH(QString, refusal);
        QFETCH(int, uninstallStatus);
        // Only layouts that hand something to the account need root; the rest run as any user.
        if (layout.join('\n').contains("owner=") && !canGiveAway())
            QSKIP("an account's links need root to make");
        make(layout);
        if (QTest::currentTestFailed())
            return;
        // The plan the window writes for the host it lists.
        const IllustratorInstallation installation = foundAt(expand(bundle));
        QVERIFY2(!installation.pluginPath.isEmpty(), "the host is not listed");
        const QString build = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-2021.aip";
        const QString plan = planFile({ entry(installation.pluginPath, build, true) });
        const QStringList roots { apps->path(), outside->path() };
        const QStringList before = snapshot(roots);

        const PlanChildRun installed
                = runPlanChild(PLAN_CHILD, "--install-plugins=" + plan, { apps->path() });
        QVERIFY2(installed.ended, "the child hangs");
        QStringList expected = before;
        // A successful install adds exactly one entry, the link at its resolved place; the
        // snapshot does not follow links, so the link appears where it really lies.
        if (!plugin.isEmpty())
            expected << expand(plugin) + " -> " + build;
        expected.sort();
        QCOMPARE(snapshot(roots), expected);
        // A refused row, one with no plug-in path, must end with status 1; an accepted one with 0.
        QCOMPARE(installed.status, plugin.isEmpty() ? 1 : 0);
        // The path the window lists names the plug-in the child made, and nothing before that.
        if (!plugin.isEmpty()) {
            // The installation was found before the child ran, so it was not yet marked installed.
            QVERIFY(!installation.installed);
            // Reading the listed path through its links reaches the link the child made.
            QCOMPARE(QFileInfo(installation.pluginPath).symLinkTarget(), build);
        } else {
            const QString line
                    = "ERROR: Refusing " + installation.pluginPath + " -> " + build + ": " + expand(refusal);
            QVERIFY2(installed.lines.contains(line), qPrintable(installed.lines.join('\n')));
        }

        // The uninstall run uses its own discovery, not the plan, and must put the disk back to
        // the first snapshot.
        const PlanChildRun uninstalled = runPlanChild(PLAN_CHILD, "--uninstall-plugins", { apps->path() });
        QVERIFY2(uninstalled.ended, "the child hangs");
        QCOMPARE(uninstalled.status, uninstallStatus);
        QCOMPARE(snapshot(roots), before);
    }

    // An account's plug-ins folder swapped for its link into a root-only folder once the child has
    // found the host, run after run, as the swap races the child's work: the child acts in the
    // account's own folder or refuses, and never writes into the root-only folder.
    void swappedAfterDiscovery()
    {
        // Both the plug-ins folder and the exchanged link must belong to the account, which needs
        // root to arrange.
        if (!canGiveAway())
            QSKIP("an account's links need root to make");
        make({ "folder|%A/Theirs|owner=nobody", "bundle|%A/Theirs/Adobe Illustrator.app",
               "folder|%O/protected|mode=700", "file|%O/protected/velumo.aip" });
        if (QTest::currentTestFailed())
            return;
        const QString plugins = apps->path() + "/Theirs/Plug-ins.localized";
        const QString swap = apps->path() + "/Theirs/swap";
        const QString protectedFolder = outside->path() + "/protected";
        const QString build = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-2021.aip";
        // The child prints this line once discovery has met the host; waiting for it places the
        // exchange after discovery.
        const QByteArray found = QFile::encodeName("Found 'Adobe Illustrator' at '" + apps->path()
                                                   + "/Theirs/Adobe Illustrator.app'");
        const QStringList untouched = snapshot({ protectedFolder });
        // Forty runs give the race several chances; there is no assertion on how many of them meet
        // the link.
        const int runs = 40;
        int refused = 0;
        for (int run = 0; run < runs; ++run) {
            // Runs alternate: even runs install and odd runs remove.
            const bool enabled = run % 2 == 0;
            // After the previous exchange, the plug-ins path holds the account's link and the swap
            // path holds the real folder; both are cleared before the folder is made again.
            QFile::remove(plugins);
            // removeRecursively also returns true when nothing lies at the swap path, as on the
            // first run.
            QVERIFY(QDir(swap).removeRecursively());
            QVERIFY(QDir().mkpath(plugins) && giveAway(plugins));
            if (!enabled)
                QVERIFY(QFile::link(build, plugins + "/velumo.aip"));
            const QString plan = planFile({ entry(plugins + "/velumo.aip", build, enabled) });
            // The account's link, made beside the folder and exchanged with it in one step: it
            // never belongs to root where the child could meet it, nor is the folder ever missing.
            QVERIFY(QFile::link(protectedFolder, swap) && giveAway(swap));

            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(PLAN_CHILD, { "--install-plugins=" + plan, "--application-folders=" + apps->path() });
            QByteArray output;
            // Output is read until the discovery line appears or a read waits 60 seconds without
            // data.
            while (!output.contains(found) && child.waitForReadyRead(60000))
                output += child.readAll();
            QVERIFY2(output.contains(found), output.constData());
            QVERIFY(exchange(plugins, swap));
            QVERIFY(child.waitForFinished(60000));
            output += child.readAll();

            // Whether refused or not, the root-only folder must never change.
            QCOMPARE(snapshot({ protectedFolder }), untouched);
            const bool wasRefused = output.contains("ERROR: Refusing");
            refused += wasRefused;
            QCOMPARE(child.exitCode(), wasRefused ? 1 : 0);
            // After the exchange, the account's real folder lies at the swap path: it holds a link
            // when an install went ahead or a removal was refused, and none when an install was
            // refused or a removal went ahead.
            QCOMPARE(QFileInfo(swap + "/velumo.aip").isSymLink(), enabled != wasRefused);
        }
        qInfo("%d of %d runs met the link", refused, runs);
    }

    void applicationFolderExchanged_data()
    {
        QTest::addColumn<bool>("continuously");
        QTest::newRow("once, right after discovery") << false;
        QTest::newRow("continuously") << true;
    }
    // An account's application folder holding its host, exchanged with the account's link into a
    // root-only folder whose plug-ins folder holds root's file, while the child runs, run after run,
    // to install and with --uninstall-plugins: the child acts in the account's folder, beside the
    // bundle it found, or refuses; root's file never changes.
    void applicationFolderExchanged()
    {
        QFETCH(bool, continuously);
        if (!canGiveAway())
            QSKIP("an account's folder and link need root to make");
        // The account's host folder, a root-only folder whose plug-ins folder holds root's file,
        // and the account's link to that root-only folder, ready to be exchanged with the host
        // folder.
        make({ "folder|%O/Theirs|owner=nobody", "bundle|%O/Theirs/Adobe Illustrator.app|owner=nobody",
               "folder|%O/Theirs/Plug-ins.localized|owner=nobody", "folder|%O/protected|mode=700",
               "file|%O/protected/Plug-ins.localized/velumo.aip",
               "link|%O/swap|to=%O/protected|owner=nobody" });
        if (QTest::currentTestFailed())
            return;
        const QString theirs = expand("%O/Theirs");
        const QString swap = expand("%O/swap");
        const QString plugin = theirs + "/Plug-ins.localized/velumo.aip";
        const QString build = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-2021.aip";
        const QByteArray found
                = QFile::encodeName("Found 'Adobe Illustrator' at '" + theirs + "/Adobe Illustrator.app'");
        const QStringList untouched = snapshot({ expand("%O/protected") });
        const int runs = 40;
        int refused = 0;
        for (int run = 0; run < runs; ++run) {
            const bool install = run % 2 == 0;
            // Each run must start with the account's real folder at its name; the parity step at
            // the end of the previous run restores it.
            QVERIFY(QFileInfo(theirs).isDir() && !QFileInfo(theirs).isSymLink());
            QFile::remove(plugin);
            if (!install)
                QVERIFY(QFile::link(build, plugin));
            // Install runs hand the child a plan; the other runs use --uninstall-plugins, which
            // finds what to remove by itself.
            const QString option = install ? "--install-plugins=" + planFile({ entry(plugin, build, true) })
                                           : QString("--uninstall-plugins");

            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            // The application folder is limited to the account's folder, so discovery looks only
            // where the exchange happens.
            child.start(PLAN_CHILD, { option, "--application-folders=" + theirs });
            QByteArray output;
            int exchanges = 0;
            // The continuous mode exchanges without pause from a thread until the child ends, so
            // the child meets either folder at any step.
            if (continuously) {
                // ended is atomic because the main thread writes it while the thread reads it;
                // exchangeFailed and exchanges are read only after join(), which orders those
                // accesses.
                std::atomic<bool> ended { false };
                bool exchangeFailed = false;
                std::thread exchanging([&] {
                    while (!ended && !exchangeFailed) {
                        exchangeFailed = !exchange(theirs, swap);
                        exchanges += !exchangeFailed;
                    }
                });
                const bool finished = child.waitForFinished(60000);
                // ended is set before join(), or the loop would never stop.
                ended = true;
                exchanging.join();
                QVERIFY(!exchangeFailed);
                QVERIFY2(finished, "the child hangs");
            } else {
                while (!output.contains(found) && child.waitForReadyRead(60000))
                    output += child.readAll();
                QVERIFY2(output.contains(found), output.constData());
                QVERIFY(exchange(theirs, swap));
                ++exchanges;
                QVERIFY2(child.waitForFinished(60000), "the child hangs");
            }
            output += child.readAll();
            // The account's folder back at its name.
            if (exchanges % 2 == 1)
                QVERIFY(exchange(theirs, swap));

            QCOMPARE(snapshot({ expand("%O/protected") }), untouched);
            const bool wasRefused = output.contains("ERROR: Refusing");
            refused += wasRefused;
            // On failure the child's output is printed.
            QVERIFY2(child.exitCode() == (wasRefused ? 1 : 0), output.constData());
            // Run once, the child found the host before the exchange: it did its step in the
            // account's folder or refused it.
            if (!continuously)
                QCOMPARE(QFileInfo(plugin).isSymLink(), install != wasRefused);
        }
        qInfo("%d of %d runs met the exchanged folder", refused, runs);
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
        // The bundle is made under a readable name and renamed with raw bytes, since a QString
        // path cannot name the odd byte.
        const QString staged = apps->path() + "/staged";
        QVERIFY(makeHostBundle(staged + "/Adobe Illustrator.app", releaseIdentifier, "25.0"));
        QVERIFY(QDir().mkpath(staged + "/Plug-ins.localized"));
        // 0xff never occurs in UTF-8, so this folder name has no UTF-8 text form.
        const QByteArray odd = QFile::encodeName(apps->path()) + "/Illus\xfftrator";
        QCOMPARE(::rename(QFile::encodeName(staged).constData(), odd.constData()), 0);
        // U+FFFD is the replacement character that the odd byte decodes to, so this text names a
        // different folder from the real one.
        const QString readsAs = apps->path() + "/Illus\uFFFDtrator";
        if (lookAlike)
            QVERIFY(QDir().mkpath(readsAs + "/Plug-ins.localized"));
        const QString link = readsAs + "/Plug-ins.localized/velumo.aip";
        const QString build = extensions + "/velumo-2021.aip";

        const LogTail log;
        // Discovery finds no more hosts than init's five, so the odd folder's bundle is left out,
        // and the look-alike folder holds no bundle.
        QCOMPARE(findIllustratorInstallations(locations.applicationFolders).size(), installations.size());
        // The entry names the decoded path, which matches no found installation, so it is refused
        // and the status is 1.
        QCOMPARE(runPlanFile(planFile({ entry(link, build, true) }), locations), 1);
        struct stat status;
        // lstat fails on both paths, so there is no file and also no dangling link at either.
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
        // A live link, a dangling link and a hand-copied file are each removed, and each is listed
        // with an empty target and install false.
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
        // Removing the link leaves the build it pointed at.
        QVERIFY(QFile::exists(extensions + "/velumo-2021.aip"));
        // The count of errors is the last log line.
        QCOMPARE(lines.last(), "INFORMATION: Installation done. Number of errors: 0");
    }

    void uninstallWithNothingInstalled()
    {
        // With nothing at any plug-in path, the plan lists no entries: uninstallAll plans removals
        // only where something lies.
        const LogTail log;
        QCOMPARE(uninstallAll(locations), 0);
        const QStringList lines = log.lines();
        QCOMPARE(lines.mid(lines.indexOf("INFORMATION:  - Done") + 1),
                 QStringList(
                         { "INFORMATION: Installation plan:", "INFORMATION: Processing according to the plan",
                           "INFORMATION: Installation done. Number of errors: 0" }));
    }

private:
    // Always writes to the same path in the outside folder, replacing any earlier plan, so each
    // call's file holds only that plan.
    QString planFile(const QVariantList &plan) const
    {
        QFile file(outside->path() + "/plan");
        // qFatal ends the whole test run, since no test can continue without its plan.
        if (!file.open(QIODevice::WriteOnly) || !writeInstallationPlan(file, plan))
            qFatal("can't write the plan");
        return file.fileName();
    }
    // Makes a host bundle of the given version in a folder of the application folder, with its
    // plug-ins folder only when asked; QVERIFY here returns only from this helper.
    void addHost(const QString &folder, const QString &version, bool withPluginsFolder)
    {
        QVERIFY(makeHostBundle(apps->path() + "/" + folder + "/Adobe Illustrator.app", releaseIdentifier,
                               version));
        if (withPluginsFolder)
            QVERIFY(QDir().mkpath(apps->path() + "/" + folder + "/Plug-ins.localized"));
    }
    // The installation that the window's discovery lists for the bundle at `bundlePath`.
    IllustratorInstallation foundAt(const QString &bundlePath) const
    {
        // Runs discovery afresh, so layouts made after init are seen, and matches appPath exactly,
        // so a bundle listed through a link must be given by the link's path.
        for (const IllustratorInstallation &installation : findIllustratorInstallations({ apps->path() }))
            if (installation.appPath == bundlePath)
                return installation;
        // No match gives a default installation with an empty pluginPath, which callers check.
        return {};
    }
    // %A names the application folder, %O the folder outside it, %E the extensions folder and %N the
    // unprivileged account as the child names an owner.
    QString expand(QString text) const
    {
        // unprivilegedOwner supplies %N in the same form the child uses in its refusal lines.
        return text.replace("%A", apps->path())
                .replace("%O", outside->path())
                .replace("%E", extensions)
                .replace("%N", unprivilegedOwner());
    }
    // Makes each "<kind>|<path>[|<attribute>...]" of `layout`, in order: a "bundle" of version 25, a
    // "folder", a "file" the administrator keeps, a "link" with "to=<target>", or a "move" of what
    // lies at the path to "to=<new path>"; "owner=nobody" gives it to the unprivileged account and
    // "mode=700" lets only its owner in.
    void make(const QStringList &layout) const
    {
        for (const QString &line : layout) {
            // Expansion comes before splitting, so fields[0] is the kind and fields[1] the path,
            // both required for every line.
            const QStringList fields = expand(line).split('|');
            const QString kind = fields[0];
            const QString path = fields[1];
            QString target;
            bool toAccount = false;
            bool ownerOnly = false;
            for (const QString &attribute : fields.mid(2)) {
                // A later "to=" attribute replaces an earlier one.
                target = attribute.startsWith("to=") ? attribute.mid(3) : target;
                toAccount = toAccount || attribute == "owner=nobody";
                ownerOnly = ownerOnly || attribute == "mode=700";
            }
            // Any kind other than bundle, folder, file or move makes a link, with an empty target
            // when no "to=" is given.
            const bool made = kind == "bundle"   ? makeHostBundle(path, releaseIdentifier, "25.0")
                              : kind == "folder" ? QDir().mkpath(path)
                              : kind == "file"   ? writeFile(path, "the administrator's")
                              : kind == "move"   ? ::rename(QFile::encodeName(path).constData(),
                                                            QFile::encodeName(target).constData())
                                                         == 0
                                               : QFile::link(target, path);
            QVERIFY2(made, qPrintable(line));
            // Everything is made by this process first and then handed to the account, so an item
            // made here belongs to the account only after this step.
            if (toAccount)
                QVERIFY2(giveAway(path), qPrintable(line));
            if (ownerOnly)
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
    }
    // Matches by the folder name plus a slash, so a folder whose name only starts with the given
    // text is not taken; returns a default installation when none matches.
    IllustratorInstallation installationIn(const QString &folder) const
    {
        for (const IllustratorInstallation &installation : installations)
            if (installation.appPath.startsWith(apps->path() + "/" + folder + "/"))
                return installation;
        return {};
    }

    // apps is the only folder searched as an application folder, and outside holds everything
    // else; both are recreated by init and deleted with their trees.
    QScopedPointer<QTemporaryDir> apps;
    QScopedPointer<QTemporaryDir> outside;
    QString extensions;
    // Set in init and passed to runPlanFile and uninstallAll, which search the same application
    // folder and extensions folder that init used.
    InstallerLocations locations;
    // Found once by init; tests that change the disk afterwards keep this list on purpose, so that
    // it names what was found before the change.
    QVector<IllustratorInstallation> installations;
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is enough for the QProcess and
// QTemporaryDir use in these tests.
QTEST_GUILESS_MAIN(TestPlanExecution)
#include "tst_planexecution.moc"
