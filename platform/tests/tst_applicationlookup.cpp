/*
 * Qt tests that build bundles as folders holding Contents/Info.plist inside temporary folders,
 * then check the platform application lookup against them. The lookup is checked for its default
 * folders taken from an environment variable, for the order and deduplication of bundles found by
 * identifier, for how links on the way are reported, for the refusal of unusual Info.plist files
 * and for reading one string key. Each test makes its own temporary folders through writeFile and
 * makeBundle, which are removed when the test returns. defaultFolders changes the process
 * environment and does not restore it.
 */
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
        // An unset and an empty variable both fall back to /Applications; a list is split at
        // colons, the empty item between the two colons is dropped and the space inside "/a b" is
        // kept.
        QTest::newRow("list") << QByteArray("/a b::/c") << QStringList { "/a b", "/c" };
    }
    void defaultFolders()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, folders);
        // A null QByteArray marks the unset row; QByteArray("") is not null, so the empty row
        // really sets the variable to an empty value.
        if (variable.isNull())
            qunsetenv("VELUMO_APPLICATION_FOLDERS");
        else
            qputenv("VELUMO_APPLICATION_FOLDERS", variable);
        QStringList actual;
        // The std::string folders are turned into a QStringList so that QCOMPARE can show both
        // lists when they differ.
        for (const std::string &folder : platform::defaultApplicationFolders())
            actual << QString::fromStdString(folder);
        QCOMPARE(actual, folders);
    }

    // Bundles lie in a folder or one level down; bundles are not looked into, and only an exact
    // identifier in a bundle with its information counts. The identifiers in the order given, then
    // the folders in the order given, entries by name; a bundle reached again through a folder named
    // twice, a folder inside another or a link is listed once, where it was first reached.
    void bundlesByIdentifier()
    {
        // Two separate roots, so that a folder list can name one root before the other and the
        // test can see which folder each bundle was reached through.
        QTemporaryDir first, second;
        makeBundle(first.path() + "/B.app", "org.example.app");
        // Inner.app is one level below first and is found. Nested.app lies inside a bundle and is
        // never looked at. Deep.app is two levels below first, so it is reached only when first/A
        // is named as a folder. Case.app, Longer.app, NoInformation.app and File.app, a plain
        // file, must all be skipped.
        makeBundle(first.path() + "/A/Inner.app", "org.example.app", "2.1");
        makeBundle(first.path() + "/B.app/Nested.app", "org.example.app");
        makeBundle(first.path() + "/A/Deeper/Deep.app", "org.example.app");
        makeBundle(first.path() + "/Case.app", "org.example.App");
        makeBundle(first.path() + "/Longer.app", "org.example.app.helper");
        makeBundle(first.path() + "/Beta.app", "org.example.beta", "3.0b1");
        QVERIFY(QDir().mkpath(first.path() + "/NoInformation.app/Contents"));
        writeFile(first.path() + "/File.app",
                  "<key>CFBundleIdentifier</key><string>org.example.app</string>");
        // Created in the order E, C, D, but expected as C, D, E, because entries are taken by
        // name.
        makeBundle(second.path() + "/E.app", "org.example.app");
        makeBundle(second.path() + "/C.app", "org.example.app");
        makeBundle(second.path() + "/D.app", "org.example.app");
        // Link.app in first points to second/C.app. Since second is searched first, C.app is
        // already listed by then and the link adds nothing.
        QVERIFY(QFile::link(second.path() + "/C.app", first.path() + "/Link.app"));

        const std::string f = first.path().toStdString(), s = second.path().toStdString();
        // Folders s, f, f/missing, f/A, f, traced for org.example.app: s gives C, D, E. f gives
        // A/Inner.app before B.app, because "A" sorts first. f/missing gives nothing and raises no
        // error. f/A gives only Deeper/Deep.app, with folder f/A. The second f adds nothing. Then
        // org.example.beta gives Beta.app.
        const std::vector<platform::FoundApplication> found = platform::applicationsForBundleIdentifiers(
                { "org.example.app", "org.example.beta" }, { s, f, f + "/missing", f + "/A", f });
        QStringList actual;
        for (const platform::FoundApplication &bundle : found)
            actual << QString::fromStdString(bundle.path + " in " + bundle.folder + ": " + bundle.identifier
                                             + " " + bundle.version);
        // %1 takes the folder. The trailing space stands before the version, which is empty for
        // bundles made without one.
        const QString app = " in %1: org.example.app ";
        QCOMPARE(actual,
                 QStringList({ second.path() + "/C.app" + app.arg(second.path()),
                               second.path() + "/D.app" + app.arg(second.path()),
                               second.path() + "/E.app" + app.arg(second.path()),
                               first.path() + "/A/Inner.app" + app.arg(first.path()) + "2.1",
                               first.path() + "/B.app" + app.arg(first.path()),
                               first.path() + "/A/Deeper/Deep.app" + app.arg(first.path() + "/A"),
                               first.path() + "/Beta.app in " + first.path() + ": org.example.beta 3.0b1" }));
    }

    // A bundle reached both through a link and without one is listed under the path without, in the
    // place where it was first reached; one that every path reaches through a link is listed under
    // the first, with the first link on the way. The application folder itself is taken as named.
    void linksOnTheWay_data()
    {
        // %F is the application folder, %O a folder outside it, and %L a link outside that points
        // to %F. link names a link made inside %F, with no link when it is empty. linkedFolder
        // searches through %L instead of %F.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("linkedFolder");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("linkOnTheWay");
        // "A Link" sorts before "B.app" and "Real", so X.app is first reached through the link. It
        // is still listed under %F/Real with no link, but first in order.
        QTest::newRow("a link to its folder, sorting first") << "A Link"
                                                             << "%F/Real" << false << "%F/Real/X.app"
                                                             << "";
        QTest::newRow("a link to it, sorting first") << "A.app"
                                                     << "%F/Real/X.app" << false << "%F/Real/X.app"
                                                     << "";
        QTest::newRow("only through a link to its folder") << "A Link"
                                                           << "%O/Real" << false << "%F/A Link/X.app"
                                                           << "%F/A Link";
        QTest::newRow("only through a link to it") << "A.app"
                                                   << "%O/Real/X.app" << false << "%F/A.app"
                                                   << "%F/A.app";
        // The link here is the folder that was named itself. It is not reported as a link on the
        // way, and Real sorts after B.app.
        QTest::newRow("an application folder that is a link") << ""
                                                              << "" << true << "%L/Real/X.app"
                                                              << "";
    }
    void linksOnTheWay()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, linkedFolder);
        QFETCH(QString, listed);
        QFETCH(QString, linkOnTheWay);
        QTemporaryDir folder, outside;
        const QString f = folder.path(), linkToFolder = outside.path() + "/applications";
        // X.app goes outside only for targets starting with %O, so in those rows it can be reached
        // only through the link.
        makeBundle((target.startsWith("%O") ? outside.path() : f) + "/Real/X.app", "org.example.app");
        makeBundle(f + "/B.app", "org.example.app");
        // The link to the folder is made in every row, but only the last row searches through it.
        QVERIFY(QFile::link(f, linkToFolder));
        // Each replace returns the string itself, so the three placeholders are substituted in one
        // chain per column.
        for (QString *path : { &target, &listed, &linkOnTheWay })
            path->replace("%F", f).replace("%O", outside.path()).replace("%L", linkToFolder);
        if (!link.isEmpty())
            QVERIFY(QFile::link(target, f + "/" + link));

        QStringList actual;
        for (const platform::FoundApplication &bundle : platform::applicationsForBundleIdentifiers(
                     { "org.example.app" }, { (linkedFolder ? linkToFolder : f).toStdString() }))
            actual << QString::fromStdString(bundle.path + " (" + bundle.link + ")");
        // B.app is never reached through a link, so its link field is always empty and prints as
        // "()".
        const QString b = (linkedFolder ? linkToFolder : f) + "/B.app ()";
        const QString x = listed + " (" + linkOnTheWay + ")";
        // A link named "A Link" or "A.app" sorts before B.app, which puts X first. Without one, X
        // is found in Real, which sorts after B.app.
        const QStringList expected = link.isEmpty() ? QStringList { b, x } : QStringList { x, b };
        QCOMPARE(actual, expected);
    }

    // An Info.plist that is not a regular file of at most a mebibyte, or a link, is refused without
    // blocking or reading on, once per bundle even in a folder named twice, and the bundles beside it
    // are still found.
    void refusedInformation()
    {
        QTemporaryDir folder;
        const QString f = folder.path();
        makeBundle(f + "/A Genuine.app", "org.example.app");
        QVERIFY(QDir().mkpath(f + "/Pipe.app/Contents"));
        // A named pipe with no writer would block a plain open for reading, so it must be refused
        // before any read.
        QCOMPARE(::mkfifo(QFile::encodeName(f + "/Pipe.app/Contents/Info.plist").constData(), 0600), 0);
        QVERIFY(QDir().mkpath(f + "/Endless.app/Contents"));
        // A link to /dev/zero would give bytes without end if it were followed.
        QVERIFY(QFile::link("/dev/zero", f + "/Endless.app/Contents/Info.plist"));
        const QByteArray identifier = "<dict><key>CFBundleIdentifier</key><string>org.example.app</string>";
        QVERIFY(QDir().mkpath(f + "/Large.app/Contents"));
        writeFile(f + "/Large.app/Contents/Info.plist",
                  identifier + QByteArray(2 * 1024 * 1024, ' ') + "</dict>");
        QVERIFY(QDir().mkpath(f + "/Limit.app/Contents"));
        writeFile(f + "/Limit.app/Contents/Info.plist",
                  identifier + QByteArray(int(platform::maximumInfoPlistSize) - identifier.size(), ' '));

        QStringList refusals;
        QStringList found;
        // The folder is named twice, yet each refusal is expected once. The callback receives the
        // bundle path and the reason, and the refusals arrive in name order: Endless, Large, Pipe.
        for (const platform::FoundApplication &bundle : platform::applicationsForBundleIdentifiers(
                     { "org.example.app" }, { f.toStdString(), f.toStdString() },
                     [&](const std::string &bundle, const std::string &reason) {
                         refusals << QString::fromStdString(bundle + ": " + reason);
                     }))
            found << QString::fromStdString(bundle.path);
        QCOMPARE(found, QStringList({ f + "/A Genuine.app", f + "/Limit.app" }));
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
        // The value must be the element right after the key. An <integer> there gives an empty
        // result, even though a <string> follows later.
        QTest::newRow("not a string") << "<key>CFBundleVersion</key><integer>25</integer><string>9</string>"
                                      << "";
        QTest::newRow("unterminated") << "<key>CFBundleVersion</key><string>25"
                                      << "";
        // Binary bytes that are not a property list give an empty string and raise no error.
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
        // bundleInfoString is given the bundle folder and reads Contents/Info.plist under it.
        QCOMPARE(QString::fromStdString(platform::bundleInfoString(bundle.toStdString(), "CFBundleVersion")),
                 value);
    }

private:
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // WriteOnly truncates any existing file. QFile closes it when it goes out of scope, before
        // the lookup reads it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void makeBundle(const QString &path, const QString &identifier, const QString &version = {})
    {
        // mkpath also makes every missing parent, such as A/Deeper, so bundles can be placed at
        // any depth.
        QVERIFY(QDir().mkpath(path + "/Contents"));
        // With the default version, the CFBundleVersion string is empty, and lookups then report
        // an empty version.
        writeFile(path + "/Contents/Info.plist",
                  QString("<dict><key>CFBundleIdentifier</key><string>%1</string>"
                          "<key>CFBundleVersion</key><string>%2</string></dict>")
                          .arg(identifier, version)
                          .toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestApplicationLookup)
#include "tst_applicationlookup.moc"
