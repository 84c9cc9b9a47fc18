/*
 * Table-driven checks of parsing through the shared CommandLine::instance(). Each row gets a
 * program path in front, is parsed again into the same singleton, and is compared on mode, pipe
 * name, options, positionals and the derived accessors. Every parse replaces the parser and clears
 * the pipe name, so earlier rows leave nothing behind.
 */
#include "commandline/commandline.h"

#include <QtTest>

using Options = QMap<QString, QVariant>;
// The alias and the start mode are registered so they can serve as data columns and be read back
// by QFETCH.
Q_DECLARE_METATYPE(Options)
Q_DECLARE_METATYPE(StartMode)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program path
        QTest::addColumn<StartMode>("mode");
        QTest::addColumn<QString>("pipeName");
        QTest::addColumn<Options>("options");
        QTest::addColumn<QStringList>("positionals");

        const QStringList none;
        // The pipe name is cleared on each parse, so it compares empty with no arguments.
        QTest::newRow("no arguments") << none << InstallerWindow << "" << Options() << none;
        QTest::newRow("pipe") << QStringList { "--pipe=abc" } << LabelWindow << "abc"
                              << Options { { "pipe", "abc" } } << none;
        QTest::newRow("pipe alone") << QStringList { "--pipe" } << LabelWindow << ""
                                    << Options { { "pipe", "" } } << none;
        QTest::newRow("pipe with empty name")
                << QStringList { "--pipe=" } << LabelWindow << "" << Options { { "pipe", "" } } << none;
        // The parser strips the enclosing quotes, so installPluginsPath() sees the bare
        // "/tmp/plan".
        QTest::newRow("quoted plan") << QStringList { "--install-plugins=\"/tmp/plan\"" } << InstallerChild
                                     << "" << Options { { "install-plugins", "/tmp/plan" } } << none;
        QTest::newRow("empty plan") << QStringList { "--install-plugins=" } << InstallerChild << ""
                                    << Options { { "install-plugins", "" } } << none;
        QTest::newRow("uninstall and install")
                << QStringList { "--uninstall-plugins", "--install-plugins=x" } << InstallerChild << ""
                << Options { { "uninstall-plugins", "" }, { "install-plugins", "x" } } << none;
        // The installer options win even when the pipe comes first. The pipe option stays stored,
        // but no pipe name is taken from it.
        QTest::newRow("installer wins over pipe")
                << QStringList { "--pipe=a", "--install-plugins=x" } << InstallerChild << ""
                << Options { { "pipe", "a" }, { "install-plugins", "x" } } << none;
        // The first positional ends the options, so the later "--pipe=a" is positional too and the
        // mode stays the installer window.
        QTest::newRow("positional ends the options")
                << QStringList { "file.txt", "--pipe=a" } << InstallerWindow << "" << Options()
                << QStringList { "file.txt", "--pipe=a" };
        // "--" only ends the options; it appears in neither the options nor the positionals.
        QTest::newRow("terminator is not stored") << QStringList { "--", "--pipe=a" } << InstallerWindow << ""
                                                  << Options() << QStringList { "--pipe=a" };
        QTest::newRow("repeated option keeps the last")
                << QStringList { "--pipe=a", "--pipe=b" } << LabelWindow << "b" << Options { { "pipe", "b" } }
                << none;
        // A value of a single '"' is shorter than two characters, so it keeps its quote.
        QTest::newRow("lone quote stays")
                << QStringList { "--a=\"" } << InstallerWindow << "" << Options { { "a", "\"" } } << none;
        QTest::newRow("value keeps its equals signs")
                << QStringList { "--a=b=c" } << InstallerWindow << "" << Options { { "a", "b=c" } } << none;
        // "-" is not the option prefix, so "-pipe=a" is positional and the "--x" after it is
        // positional as well.
        QTest::newRow("single dash is positional") << QStringList { "-pipe=a", "--x" } << InstallerWindow
                                                   << "" << Options() << QStringList { "-pipe=a", "--x" };
        // "PIPE" does not match "pipe", so it is kept as an unknown option and the mode stays the
        // installer window.
        QTest::newRow("names are case-sensitive")
                << QStringList { "--PIPE=a" } << InstallerWindow << "" << Options { { "PIPE", "a" } } << none;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartMode, mode);
        QFETCH(QString, pipeName);
        QFETCH(Options, options);
        QFETCH(QStringList, positionals);

        // The parser skips index 0, so the path goes first, and arguments() must return the whole
        // list unchanged.
        const QStringList all = QStringList { "/Applications/Velumo.app/Contents/MacOS/Velumo" } + arguments;
        CommandLine &commandLine = CommandLine::instance();
        commandLine.parse(all);

        QCOMPARE(commandLine.mode(), mode);
        QCOMPARE(commandLine.pipeName(), pipeName);
        QCOMPARE(commandLine.parser()->options(), options);
        QCOMPARE(commandLine.parser()->positionals(), positionals);
        QCOMPARE(commandLine.parser()->arguments(), all);
        // A row without "install-plugins" yields an empty string on both sides.
        QCOMPARE(commandLine.installPluginsPath(), options.value("install-plugins").toString());
        QCOMPARE(commandLine.hasUninstallPlugins(), options.contains("uninstall-plugins"));
    }

    void applicationFolders_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program path
        QTest::addColumn<bool>("given");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("not given") << QStringList { "--install-plugins=x" } << false << QStringList();
        // Given with no value, the option still has a value: an empty list.
        QTest::newRow("empty") << QStringList { "--install-plugins=x", "--application-folders=" } << true
                               << QStringList();
        // The doubled ':' and the trailing ':' make empty parts, which are dropped; the space and
        // the '=' stay in the folders.
        QTest::newRow("list") << QStringList { "--uninstall-plugins", "--application-folders=/a b::/c=d:" }
                              << true << QStringList { "/a b", "/c=d" };
    }
    void applicationFolders()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, given);
        QFETCH(QStringList, folders);
        CommandLine::instance().parse(QStringList { "Velumo" } + arguments);
        const std::optional<QStringList> actual = CommandLine::instance().applicationFolders();
        QCOMPARE(actual.has_value(), given);
        // value_or lets an absent result compare as an empty list; the has_value check above tells
        // the two apart.
        QCOMPARE(actual.value_or(QStringList()), folders);
    }

    void programPathAloneOrNothing()
    {
        // In both lists the parser sees no arguments after index 0, since "--pipe=a" is taken as
        // the program path. Both therefore give the installer window with no options or
        // positionals.
        for (const QStringList &arguments : { QStringList(), QStringList { "--pipe=a" } }) {
            CommandLine::instance().parse(arguments);
            QCOMPARE(CommandLine::instance().mode(), InstallerWindow);
            QVERIFY(CommandLine::instance().parser()->options().isEmpty());
            QVERIFY(CommandLine::instance().parser()->positionals().isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
