// The installer child's dispatch: which of the installer's runs the command line selects, and the
// refusal of an empty plan path.

#include "commandline/commandline.h"
#include "commandline/runinstallerchild.h"
#include "toolbox/log/logger.h"

#include <QtTest>

class TestRunInstallerChild : public QObject
{
    Q_OBJECT

    QString logText()
    {
        // The log file sits in the logger's folder. When it cannot be opened, the text is empty,
        // so the size taken before a run is 0.
        QFile file(QString::fromStdString(Logger::instance().folder()) + "/installation-plugin.txt");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // No host installation anywhere: removing every link finds nothing to do.
        QVERIFY(QDir().mkpath(QString::fromLocal8Bit(qgetenv("TMPDIR")) + "/Applications"));
        // The environment names the empty folder made above. The removal rows therefore run
        // against no host installation.
        qputenv("VELUMO_APPLICATION_FOLDERS", qgetenv("TMPDIR") + "/Applications");
        Logger::instance().init("Velumo", "installation-plugin.txt");
    }

    void dispatch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("noFilesLine");

        QTest::newRow("empty plan path") << QStringList { "--install-plugins=" } << -3 << true;
        // The enclosing quotes are stripped down to an empty path, so this row takes the same
        // error as the bare empty path.
        QTest::newRow("quoted empty plan path") << QStringList { "--install-plugins=\"\"" } << -3 << true;
        // A path that cannot be read ends with the plan's exit code 2 and does not log the
        // no-files line.
        QTest::newRow("missing plan") << QStringList { "--install-plugins=/nonexistent/plan" } << 2 << false;
        QTest::newRow("removal wins over a plan")
                << QStringList { "--uninstall-plugins", "--install-plugins=/nonexistent/plan" } << 0 << false;
        // Only the presence of "--uninstall-plugins" is checked; its value "no" still selects
        // removal.
        QTest::newRow("removal's value is not looked at")
                << QStringList { "--uninstall-plugins=no" } << 0 << false;
    }
    void dispatch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, noFilesLine);
        CommandLine::instance().parse(QStringList { "Velumo" } + arguments);
        QCOMPARE(CommandLine::instance().mode(), InstallerChild);
        // The log's length before the run lets the check below search only the lines this run
        // appended.
        const int before = logText().size();

        QCOMPARE(runInstallerChild(CommandLine::instance()), exitCode);

        const QString lines = logText().mid(before);
        QCOMPARE(lines.contains(" ERROR: Invalid command line parameter, installer got no files.\n"),
                 noFilesLine);
    }

    // The elevation clears the environment, so the folders the window searched come on the command
    // line and replace those of the environment.
    void foldersFromTheCommandLine()
    {
        const QString named = QString::fromLocal8Bit(qgetenv("TMPDIR")) + "/Named";
        const QString bundle = named + "/Illustrator 2021/Adobe Illustrator.app";
        const QString plugin = named + "/Illustrator 2021/Plug-ins.localized/velumo.aip";
        // Builds a host installation under TMPDIR/Named: a bundle with an Info.plist and a
        // plug-ins folder next to it.
        QVERIFY(QDir().mkpath(bundle + "/Contents") && QDir().mkpath(QFileInfo(plugin).path()));
        QFile plist(bundle + "/Contents/Info.plist");
        QVERIFY(plist.open(QIODevice::WriteOnly));
        plist.write("<key>CFBundleIdentifier</key><string>com.adobe.illustrator</string>"
                    "<key>CFBundleVersion</key><string>25.0</string>");
        plist.close();
        // The link's target does not exist; the test only needs a symbolic link at the plug-in's
        // place.
        QVERIFY(QFile::link("/nonexistent/velumo-2021.aip", plugin));

        // The folder named on the command line replaces the environment's empty one, so the
        // removal searches Named and must remove the link there.
        CommandLine::instance().parse({ "Velumo", "--uninstall-plugins", "--application-folders=" + named });
        QCOMPARE(runInstallerChild(CommandLine::instance()), 0);
        QVERIFY(!QFileInfo(plugin).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestRunInstallerChild)
#include "tst_runinstallerchild.moc"
