/*
 * Checks, row by row, how AppPathForPluginPath maps a plug-in path to the application path. A
 * plug-in inside a bundle's Contents/Resources/Extensions folder maps to that bundle; otherwise
 * Velumo.app is expected beside the plug-in. The Extensions match is case-sensitive, so the
 * lower-case folder counts as "beside". A bare /Extensions folder yields "/".
 */
#include "plugin/mac/findapppath.h"

#include <QtTest>

class TestFindAppPath : public QObject
{
    Q_OBJECT
private slots:
    void appPathForPluginPath_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("app");
        QTest::newRow("inside the application bundle")
                << "/Applications/Velumo.app/Contents/Resources/Extensions/velumo-2021.aip"
                << "/Applications/Velumo.app";
        QTest::newRow("beside the application") << "/opt/tools/velumo.aip"
                                                << "/opt/tools/Velumo.app";
        QTest::newRow("lower-case extensions folder")
                << "/x/Velumo.app/Contents/Resources/extensions/velumo-cc.aip"
                << "/x/Velumo.app/Contents/Resources/extensions/Velumo.app";
        QTest::newRow("at the root") << "/velumo.aip"
                                     << "/Velumo.app";
        QTest::newRow("shallow Extensions folder") << "/Extensions/velumo.aip"
                                                   << "/";
    }
    void appPathForPluginPath()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, app);
        QCOMPARE(QString::fromStdString(plugin::AppPathForPluginPath(plugin.toStdString())), app);
    }
};

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestFindAppPath)
#include "tst_findapppath.moc"
