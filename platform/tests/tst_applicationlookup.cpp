#include "platform/applicationlookup.h"
#include "platform/bundleinfo.h"

#include <QtTest>

#include <sys/stat.h>

// Applications found by bundle identifier in the application folders, and the bundle's information
// read for them.
class TestApplicationLookup : public QObject
{
    Q_OBJECT
private slots:
    void defaultFolders_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("unset") << QByteArray() << QStringList { "/Applications" };
        QTest::newRow("empty") << QByteArray("") << QStringList { "/Applications" };
        QTest::newRow("list") << QByteArray("/a b::/c") << QStringList { "/a b", "/c" };
    }
    void defaultFolders()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, folders);
        if (variable.isNull())
            qunsetenv("VELUMO_APPLICATION_FOLDERS");
        else
            qputenv("VELUMO_APPLICATION_FOLDERS", variable);
        QStringList actual;
        for (const std::string &folder : platform::defaultApplicationFolders())
            actual << QString::fromStdString(folder);
        QCOMPARE(actual, folders);
    }

    // Bundles lie in a folder or one level down; bundles are not looked into, and only an exact
    // identifier in a bundle with its information counts. Folders in the order given, entries by name.
    void bundlesByIdentifier()
    {
        QTemporaryDir first, second;
        makeBundle(first.path() + "/B.app", "org.example.app");
        makeBundle(first.path() + "/A/Inner.app", "org.example.app");
        makeBundle(first.path() + "/B.app/Nested.app", "org.example.app");
        makeBundle(first.path() + "/A/Deeper/Deep.app", "org.example.app");
        makeBundle(first.path() + "/Case.app", "org.example.App");
        makeBundle(first.path() + "/Longer.app", "org.example.app.helper");
        QVERIFY(QDir().mkpath(first.path() + "/NoInformation.app/Contents"));
        writeFile(first.path() + "/File.app",
                  "<key>CFBundleIdentifier</key><string>org.example.app</string>");
        makeBundle(second.path() + "/E.app", "org.example.app");
        makeBundle(second.path() + "/C.app", "org.example.app");
        makeBundle(second.path() + "/D.app", "org.example.app");

        const std::vector<std::string> found = platform::applicationsForBundleIdentifier(
                "org.example.app", { second.path().toStdString(), first.path().toStdString(),
                                     first.path().toStdString() + "/missing" });
        QStringList actual;
        for (const std::string &bundle : found)
            actual << QString::fromStdString(bundle);
        QCOMPARE(actual,
                 QStringList({ second.path() + "/C.app", second.path() + "/D.app", second.path() + "/E.app",
                               first.path() + "/A/Inner.app", first.path() + "/B.app" }));
    }

    // An Info.plist that is not a regular file of at most a mebibyte, or a link, is refused without
    // blocking or reading on, once per bundle, and the bundles beside it are still found.
    void refusedInformation()
    {
        QTemporaryDir folder;
        const QString f = folder.path();
        makeBundle(f + "/A Genuine.app", "org.example.app");
        QVERIFY(QDir().mkpath(f + "/Pipe.app/Contents"));
        QCOMPARE(::mkfifo(QFile::encodeName(f + "/Pipe.app/Contents/Info.plist").constData(), 0600), 0);
        QVERIFY(QDir().mkpath(f + "/Endless.app/Contents"));
        QVERIFY(QFile::link("/dev/zero", f + "/Endless.app/Contents/Info.plist"));
        const QByteArray identifier = "<dict><key>CFBundleIdentifier</key><string>org.example.app</string>";
        QVERIFY(QDir().mkpath(f + "/Large.app/Contents"));
        writeFile(f + "/Large.app/Contents/Info.plist",
                  identifier + QByteArray(2 * 1024 * 1024, ' ') + "</dict>");
        QVERIFY(QDir().mkpath(f + "/Limit.app/Contents"));
        writeFile(f + "/Limit.app/Contents/Info.plist",
                  identifier + QByteArray(int(platform::maximumInfoPlistSize) - identifier.size(), ' '));

        QStringList refusals;
        const std::vector<std::string> found = platform::applicationsForBundleIdentifier(
                "org.example.app", { f.toStdString() },
                [&](const std::string &bundle, const std::string &reason) {
                    refusals << QString::fromStdString(bundle + ": " + reason);
                });
        QCOMPARE(found, std::vector<std::string>(
                                { f.toStdString() + "/A Genuine.app", f.toStdString() + "/Limit.app" }));
        QCOMPARE(refusals, QStringList({ f + "/Endless.app: is a symbolic link",
                                         f + "/Large.app: is larger than 1048576 bytes",
                                         f + "/Pipe.app: is not a regular file" }));
    }

    void infoString_data()
    {
        QTest::addColumn<QString>("plist");
        QTest::addColumn<QString>("value");
        QTest::newRow("string") << "<dict>\n\t<key>CFBundleVersion</key>\n\t<string>25.2.1</string>\n</dict>"
                                << "25.2.1";
        QTest::newRow("missing key") << "<dict><key>CFBundleName</key><string>25</string></dict>"
                                     << "";
        QTest::newRow("not a string") << "<key>CFBundleVersion</key><integer>25</integer><string>9</string>"
                                      << "";
        QTest::newRow("unterminated") << "<key>CFBundleVersion</key><string>25"
                                      << "";
        QTest::newRow("not a property list") << "\x01\x02garbage"
                                             << "";
    }
    void infoString()
    {
        QFETCH(QString, plist);
        QFETCH(QString, value);
        QTemporaryDir folder;
        const QString bundle = folder.path() + "/X.app";
        QVERIFY(QDir().mkpath(bundle + "/Contents"));
        writeFile(bundle + "/Contents/Info.plist", plist.toUtf8());
        QCOMPARE(QString::fromStdString(platform::bundleInfoString(bundle.toStdString(), "CFBundleVersion")),
                 value);
    }

private:
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void makeBundle(const QString &path, const QString &identifier)
    {
        QVERIFY(QDir().mkpath(path + "/Contents"));
        writeFile(path + "/Contents/Info.plist",
                  QString("<dict><key>CFBundleIdentifier</key><string>%1</string></dict>")
                          .arg(identifier)
                          .toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestApplicationLookup)
#include "tst_applicationlookup.moc"
