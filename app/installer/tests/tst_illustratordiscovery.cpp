#include "installertestsupport.h"

#include "installer/illustratordiscovery.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace installertest;

namespace {

// Counts the opens of files, as the kernel reports them (inotify), from the moment each is watched.
class OpenCounter
{
public:
    OpenCounter() : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) { }
    ~OpenCounter() { ::close(descriptor_); }
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool watch(const QString &path)
    {
        const int watch = ::inotify_add_watch(descriptor_, QFile::encodeName(path).constData(), IN_OPEN);
        paths_.insert(watch, path);
        return watch >= 0;
    }

    // The opens of each watched file so far. The kernel queues each event before the open returns.
    QHash<QString, int> counts() const
    {
        QHash<QString, int> counts;
        alignas(inotify_event) char buffer[4096];
        ssize_t size;
        while ((size = ::read(descriptor_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++counts[paths_.value(event->wd)];
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    const int descriptor_;
    QHash<int, QString> paths_;
};

} // namespace

// Discovery of the host's installations over temporary application folders of fake bundles.
class TestIllustratorDiscovery : public QObject
{
    Q_OBJECT
private slots:
    // Release bundles first, then betas, each in the platform's order and each its own record, with
    // every bundle whatever its version; other identifiers and unreadable bundles are not found. Two
    // bundles in one folder share its plug-in: the beta of a version the plug-in is built for stands
    // for both, though the release beside it comes first.
    void recordsAndLogLines()
    {
        QTemporaryDir apps, more;
        const QString a = apps.path(), m = more.path();
        QVERIFY(makeHostBundle(a + "/Illustrator 2021/Adobe Illustrator.app", releaseIdentifier, "25.2.1"));
        QVERIFY(makeHostBundle(a + "/Illustrator CS5.app", releaseIdentifier, "15.0.2"));
        QVERIFY(makeHostBundle(a + "/Illustrator CS6/Adobe Illustrator.app", releaseIdentifier, "16.0.0"));
        QVERIFY(makeHostBundle(a + "/Illustrator Future/Adobe Illustrator.app", releaseIdentifier, "26.0"));
        QVERIFY(makeHostBundle(a + "/Illustrator No Version/Adobe Illustrator.app", releaseIdentifier,
                               QString()));
        QVERIFY(makeHostBundle(a + "/Illustrator Odd/Adobe Illustrator.app", releaseIdentifier, "v24"));
        QVERIFY(makeHostBundle(a + "/Illustrator Beta.app", betaIdentifier, "25.3"));
        QVERIFY(makeHostBundle(a + "/Prerelease/Adobe Illustrator.app", betaIdentifier, "26.0.1"));
        QVERIFY(makeHostBundle(a + "/Other/Other.app", "com.example.other", "25.0"));
        QVERIFY(writeFile(a + "/Malformed/Malformed.app/Contents/Info.plist", "\x01 not a property list"));
        QVERIFY(QDir().mkpath(a + "/Missing/Missing.app/Contents"));
        QVERIFY(makeHostBundle(m + "/Adobe Illustrator.app", releaseIdentifier, "24.0"));

        // Installed: a link to a build, a dangling link, a folder and a file copied by hand.
        QVERIFY(writeFile(a + "/build.aip", "build"));
        QVERIFY(QDir().mkpath(a + "/Illustrator 2021/Plug-ins.localized"));
        QVERIFY(QFile::link(a + "/build.aip", a + "/Illustrator 2021/Plug-ins.localized/velumo.aip"));
        QVERIFY(QDir().mkpath(a + "/Illustrator CS6/Plug-ins.localized"));
        QVERIFY(QFile::link(a + "/gone.aip", a + "/Illustrator CS6/Plug-ins.localized/velumo.aip"));
        QVERIFY(QDir().mkpath(a + "/Illustrator Future/Plug-ins.localized/velumo.aip"));
        QVERIFY(writeFile(m + "/Plug-ins.localized/velumo.aip", "copied"));

        const LogTail log;
        const QVector<IllustratorInstallation> found = findIllustratorInstallations({ a, m });

        struct Expected
        {
            QString name;
            int major;
            QString appPath;
            QString pluginFolder;
            bool installed;
            QString version;
            bool kept = true;
        };
        const QVector<Expected> expected = {
            { "Adobe Illustrator", 25, a + "/Illustrator 2021/Adobe Illustrator.app", a + "/Illustrator 2021",
              true, "25.2.1" },
            { "Illustrator CS5", 15, a + "/Illustrator CS5.app", a, false, "15.0.2", false },
            { "Adobe Illustrator", 16, a + "/Illustrator CS6/Adobe Illustrator.app", a + "/Illustrator CS6",
              true, "16.0.0" },
            { "Adobe Illustrator", 26, a + "/Illustrator Future/Adobe Illustrator.app",
              a + "/Illustrator Future", true, "26.0" },
            { "Adobe Illustrator", 0, a + "/Illustrator No Version/Adobe Illustrator.app",
              a + "/Illustrator No Version", false, "" },
            { "Adobe Illustrator", 0, a + "/Illustrator Odd/Adobe Illustrator.app", a + "/Illustrator Odd",
              false, "v24" },
            { "Adobe Illustrator", 24, m + "/Adobe Illustrator.app", m, true, "24.0" },
            { "Illustrator Beta", 25, a + "/Illustrator Beta.app", a, false, "25.3" },
            { "Adobe Illustrator (Beta)", 26, a + "/Prerelease/Adobe Illustrator.app", a + "/Prerelease",
              false, "26.0.1" },
        };
        QStringList lines { "INFORMATION: Searching for Illustrator installations" };
        QVector<Expected> kept;
        for (const Expected &e : expected) {
            lines << QString("INFORMATION:  - Found '%1' at '%2', major version is %3, original was: %4")
                             .arg(e.name, e.appPath, QString::number(e.major), e.version);
            if (e.kept)
                kept << e;
        }
        QCOMPARE(found.size(), kept.size());
        for (int i = 0; i < found.size(); ++i) {
            const Expected &e = kept[i];
            QCOMPARE(found[i].name, e.name);
            QCOMPARE(found[i].majorVersion, e.major);
            QCOMPARE(found[i].appPath, e.appPath);
            QCOMPARE(found[i].pluginPath, e.pluginFolder + "/Plug-ins.localized/velumo.aip");
            QCOMPARE(found[i].installed, e.installed);
        }
        lines << "INFORMATION:  - 'Illustrator CS5' at '" + a
                         + "/Illustrator CS5.app' shares the plug-in folder of "
                           "'Illustrator Beta' at '"
                         + a + "/Illustrator Beta.app'";
        lines << "INFORMATION:  - Done";
        QCOMPARE(log.lines(), lines);
    }

    // One discovery opens each bundle's Info.plist once, whatever its identifier and however many
    // of the folders searched, or links to its folder or to it, reach it, so that files planted there
    // cost one read each, not one for each identifier and each way to them. The kernel counts the
    // opens.
    void eachInfoPlistReadOnce()
    {
        QTemporaryDir apps;
        const QString a = apps.path();
        const QStringList bundles { a + "/Illustrator 2021/Adobe Illustrator.app",
                                    a + "/Illustrator Beta.app", a + "/Other/Other.app",
                                    a + "/Illustrator 2021/No Version.app" };
        QVERIFY(makeHostBundle(bundles[0], releaseIdentifier, "25.2.1"));
        QVERIFY(makeHostBundle(bundles[1], betaIdentifier, "25.3"));
        QVERIFY(makeHostBundle(bundles[2], "com.example.other", "25.0"));
        QVERIFY(makeHostBundle(bundles[3], releaseIdentifier, QString()));
        QVERIFY(QFile::link(a + "/Illustrator 2021", a + "/AI 2021"));
        QVERIFY(QFile::link(bundles[0], a + "/AI.app"));
        OpenCounter opens;
        for (const QString &bundle : bundles)
            QVERIFY(opens.watch(bundle + "/Contents/Info.plist"));

        QVERIFY(!findIllustratorInstallations({ a, a + "/Illustrator 2021", a }).isEmpty());
        const QHash<QString, int> counted = opens.counts();
        for (const QString &bundle : bundles)
            QCOMPARE(counted.value(bundle + "/Contents/Info.plist"), 1);
    }

    void nothingFound()
    {
        QTemporaryDir apps;
        const LogTail log;
        QVERIFY(findIllustratorInstallations({ apps.path(), apps.path() + "/missing" }).isEmpty());
        QCOMPARE(log.lines(), QStringList({ "INFORMATION: Searching for Illustrator installations",
                                            "INFORMATION:  - Done" }));
    }

    void defaultFoldersFromTheEnvironment()
    {
        qputenv("VELUMO_APPLICATION_FOLDERS", "/first:/second folder");
        QCOMPARE(defaultApplicationFolders(), QStringList({ "/first", "/second folder" }));
    }
};

QTEST_GUILESS_MAIN(TestIllustratorDiscovery)
#include "tst_illustratordiscovery.moc"
