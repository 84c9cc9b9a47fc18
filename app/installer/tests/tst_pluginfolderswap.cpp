// The host's plug-ins folder swapped for a link after the privileged child found the installation,
// at the last moment before the plug-in is made or removed: the child acts in the folder it found,
// and the folder the link points at is left alone.
#include "installertestsupport.h"

#include "installer/installationplan.h"
#include "tests/support/folderswapchild.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace installertest;

// Each row is run once, creating the plug-in and removing it, against a shim that swaps the host's
// plug-ins folder for a link just before the child acts.
class TestPluginFolderSwap : public QObject
{
    Q_OBJECT
private slots:
    void swappedFolderIsNotFollowed_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("install") << true;
        QTest::newRow("remove") << false;
    }
    void swappedFolderIsNotFollowed()
    {
        QFETCH(bool, enabled);
        QTemporaryDir apps, outside;
        const QString host = apps.path() + "/Illustrator 2021";
        const QString plugins = host + "/Plug-ins.localized";
        const QString build = QString(VELUMO_EXTENSIONS_DIR) + "/velumo-2021.aip";
        QVERIFY(makeHostBundle(host + "/Adobe Illustrator.app", releaseIdentifier, "25.0"));
        QVERIFY(QDir().mkpath(plugins));
        const QString protectedFolder = outside.path() + "/protected";
        QVERIFY(QDir().mkpath(protectedFolder));
        // For removal a plug-in already sits in the real folder, and the folder the link will
        // point at holds a file of the same name that a child following the link would delete.
        if (!enabled) {
            QVERIFY(QFile::link(build, plugins + "/velumo.aip"));
            QVERIFY(writeFile(protectedFolder + "/velumo.aip", "precious"));
        }
        QFile plan(outside.path() + "/plan");
        QVERIFY(plan.open(QIODevice::WriteOnly));
        QVERIFY(writeInstallationPlan(plan, { QVariantMap { { "symlink", plugins + "/velumo.aip" },
                                                            { "target", build },
                                                            { "enabled", enabled } } }));
        plan.close();

        QProcess child;
        // The shim gets the plug-ins folder to swap and the folder its link should point at; the
        // checks below expect the original folder to end up at plugins + ".moved".
        child.setProcessEnvironment(folderSwapEnvironment(SWAP_SHIM, plugins, protectedFolder));
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(PLAN_CHILD,
                    { "--install-plugins=" + plan.fileName(), "--application-folders=" + apps.path() });
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);

        // If the swap never happened the checks below would prove nothing, so the case fails here
        // first.
        QVERIFY2(QFileInfo(plugins).isSymLink(), "the shim did not swap the folder");
        const QStringList protectedEntries
                = QDir(protectedFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // Installing must leave the linked-to folder empty, and removing must leave the precious
        // file in it untouched, content and all.
        QCOMPARE(protectedEntries, enabled ? QStringList() : QStringList { "velumo.aip" });
        if (!enabled) {
            QFile precious(protectedFolder + "/velumo.aip");
            QVERIFY(precious.open(QIODevice::ReadOnly));
            QCOMPARE(precious.readAll(), QByteArray("precious"));
        }
        // The child acted in the folder it found, now moved aside: the plug-in link is there after
        // installing and gone after removing.
        const QFileInfo moved(plugins + ".moved/velumo.aip");
        QCOMPARE(moved.isSymLink(), enabled);
    }
};

QTEST_GUILESS_MAIN(TestPluginFolderSwap)
#include "tst_pluginfolderswap.moc"
