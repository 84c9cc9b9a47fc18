/*
 * Tests the static file-dialog functions and the paths they remember, with each dialog answered
 * through ModalAnswerer, set up before the call that opens it. Paths are kept in QSettings under
 * the application's names, which init clears before every test, so each test starts with nothing
 * remembered. The same binary also serves as a child process: main checks an environment variable
 * and then only remembers and reads back one path, so tests can plant unusable settings entries
 * and see the child finish. Files are chosen from a temporary folder that holds picture.png and
 * scene.dae, and the desktop folder is where a dialog starts when nothing is remembered.
 */
#include "support/modalanswerer.h"
#include "support/qmlsnippet.h"
#include "tests/support/plantedentry.h"
#include "tests/support/selfaschild.h"
#include "vistrel/qmlfiledialogs.h"
#include "vistrel/qmlwidget.h"

#include <QApplication>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// The file dialogs, answered by a timer: filter texts, the file remembered per filter set, the
// preselected save filter, and what is never remembered.
class TestQmlFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void makePathKey_data();
    void makePathKey();
    void networkPathsAreNotRemembered_data();
    void networkPathsAreNotRemembered();
    void rememberedWithoutAnOrganisation();
    void unusableSettingsFileHoldsNothingUp_data();
    void unusableSettingsFileHoldsNothingUp();
    void heldLockHoldsNothingUp();
    void filterTexts_data();
    void filterTexts();
    void openRemembersFilePerFilterSet();
    void cancelRemembersNothing();
    void savePreselects_data();
    void savePreselects();
    void saveStartsWhereTheLastSaveWent();
    void saveProposesCallersFile();
    void dialogsFromQml_data();
    void dialogsFromQml();

private:
    QVariantMap answer(const QString &file = QString()) const;
    QString desktop;
    QTemporaryDir folder;
};

namespace {

// When this variable is set, main runs only rememberInChild and exits with its result.
const char childVariable[] = "VELUMO_FILE_DIALOGS_CHILD";

void nameTheApplication()
{
    // These names decide the settings store and settingsPath; rememberedWithoutAnOrganisation
    // clears the organisation and puts both back through a scope guard.
    QCoreApplication::setOrganizationName("Quillmoor Tests");
    QCoreApplication::setApplicationName("Vistrel File Dialogs");
}

// The remembered paths' file, as QSettings(organisation, application) names it.
QString settingsPath()
{
    // The file whose bytes heldLockHoldsNothingUp compares, and beside which the tests plant
    // entries; its lock is this path plus ".lock".
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + "/Quillmoor Tests/Vistrel File Dialogs.conf";
}

// The child's work: remember a path and look for it again. 0 when it is found: where the file cannot
// be used, what is remembered lasts for the run.
int rememberInChild()
{
    QmlFileDialogs::saveLastPath("Models (*.dae)", "/child/scene.dae");
    // Exit code 1 when the path read back differs, which the parent test sees as a nonzero exit
    // code.
    return QmlFileDialogs::loadLastPath("Models (*.dae)", QString()) == "/child/scene.dae" ? 0 : 1;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which heldLockHoldsNothingUp rejects before it
    // takes the lock.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each inner list is a label followed by extensions without dots; in an open dialog they become
// "Images (*.png *.jpg)" and "Models (*.dae)".
const QVariantList imagesAndModels { QVariantList { "Images", "png", "jpg" },
                                     QVariantList { "Models", "dae" } };

QStringList storedKeys()
{
    // An empty list means nothing is remembered under the application's settings.
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).allKeys();
}

} // namespace

QVariantMap TestQmlFileDialogs::answer(const QString &file) const
{
    // An empty file means cancel: accept is then false, so the answerer rejects the dialog.
    return QVariantMap { { "accept", !file.isEmpty() }, { "file", file } };
}

void TestQmlFileDialogs::initTestCase()
{
    nameTheApplication();
    // The first desktop location is where a dialog starts with nothing remembered; it is created
    // so that the dialog can open there.
    desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    QVERIFY(QDir().mkpath(desktop));
    QVERIFY(folder.isValid());
    // Empty files are enough, because the dialogs only need the names to select.
    for (const char *name : { "picture.png", "scene.dae" }) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestQmlFileDialogs::init()
{
    // Runs before every test function, so remembered paths never carry over from one test to the
    // next.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
}

void TestQmlFileDialogs::makePathKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // A key is "path/" followed by a number of at most five digits made from the filter text; the
    // empty text gives path/0.
    QTest::newRow("short hash") << "abc"
                                << "path/96354";
    QTest::newRow("empty") << ""
                           << "path/0";
    QTest::newRow("long hash cut to five digits") << "Images (*.png *.jpg);;Models (*.dae)"
                                                  << "path/30498";
}

void TestQmlFileDialogs::makePathKey()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(QmlFileDialogs::makePathKey(text), key);
}

void TestQmlFileDialogs::networkPathsAreNotRemembered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("local") << "/home/user/picture.png" << true;
    // A path that starts with two slashes or two backslashes is a network share, and it is neither
    // stored nor returned.
    QTest::newRow("network share") << "//server/share/picture.png" << false;
    QTest::newRow("network share with backslashes") << "\\\\server\\share\\picture.png" << false;
}

void TestQmlFileDialogs::networkPathsAreNotRemembered()
{
    QFETCH(QString, path);
    QFETCH(bool, remembered);
    QmlFileDialogs::saveLastPath("Models (*.dae)", path);
    QCOMPARE(QmlFileDialogs::loadLastPath("Models (*.dae)", QString()), remembered ? path : QString());
    // A path passed in is returned instead of what is remembered.
    QCOMPARE(QmlFileDialogs::loadLastPath("Models (*.dae)", "/given.dae"), QStringLiteral("/given.dae"));
    // A remembered path is stored under one key only, and a network path leaves no key at all.
    QCOMPARE(storedKeys(), remembered ? QStringList { "path/13148" } : QStringList());
}

// A program that sets no organisation name keeps its paths in the file QSettings gives it, so what
// it remembered before is still there.
void TestQmlFileDialogs::rememberedWithoutAnOrganisation()
{
    // With no organisation, the value is written through a QSettings with an empty organisation,
    // which is the store the code under test is expected to read.
    QCoreApplication::setOrganizationName(QString());
    // The guard puts both names back when the test returns, even after a failed check.
    const auto renamed = qScopeGuard(nameTheApplication);
    QSettings qtsOwn(QString(), QCoreApplication::applicationName());
    qtsOwn.clear();
    qtsOwn.setValue(QmlFileDialogs::makePathKey("Models (*.dae)"), "/before/scene.dae");
    // sync writes the value out before the code under test reads it through its own QSettings.
    qtsOwn.sync();

    QCOMPARE(QmlFileDialogs::loadLastPath("Models (*.dae)", QString()), QString("/before/scene.dae"));
    QmlFileDialogs::saveLastPath("Images (*.png)", "/after/picture.png");
    // This sync also picks up what the code under test wrote.
    qtsOwn.sync();
    QCOMPARE(qtsOwn.value(QmlFileDialogs::makePathKey("Images (*.png)")).toString(),
             QString("/after/picture.png"));
}

// A FIFO at the remembered paths' file, or anything but a regular file at its lock, holds no dialog
// up: no path is read from the file or written to it, and what is there stays. The dialogs' settings
// are used in a child process, which waits for ever where that rule is missing.
void TestQmlFileDialogs::unusableSettingsFileHoldsNothingUp_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("kind");
    const QString lock = settingsPath() + ".lock";
    QTest::newRow("FIFO") << settingsPath() << int(PlantedEntry::Fifo);
    QTest::newRow("FIFO at the lock") << lock << int(PlantedEntry::Fifo);
    QTest::newRow("folder at the lock") << lock << int(PlantedEntry::Folder);
}

void TestQmlFileDialogs::unusableSettingsFileHoldsNothingUp()
{
    QFETCH(QString, where);
    QFETCH(int, kind);
    // Stored before anything is planted, so the lock rows can check afterwards that it survived.
    QmlFileDialogs::saveLastPath("Models (*.dae)", "/home/user/scene.dae");
    {
        // The block bounds the planted entry's lifetime; the last check runs after the block ends.
        const PlantedEntry planted(where, PlantedEntry::Kind(kind));
        QVERIFY(planted.made());
        // 0 means the child remembered its path for the run even though the planted entry left the
        // file unusable.
        QCOMPARE(runSelfAsChild(childVariable, QString()), 0);
        QVERIFY(planted.isIntact());
    }
    // With a FIFO at the settings path itself there is nothing to read back; the lock rows must
    // still find the earlier path.
    if (where != settingsPath())
        QCOMPARE(QmlFileDialogs::loadLastPath("Models (*.dae)", QString()), QString("/home/user/scene.dae"));
}

// A lock on the remembered paths' file that another process keeps holds a dialog up for seconds at
// most: the child remembers its path for the run, a warning names the file, and the file stays as
// it was. The child would wait for ever where that rule is missing.
void TestQmlFileDialogs::heldLockHoldsNothingUp()
{
    QmlFileDialogs::saveLastPath("Models (*.dae)", "/home/user/scene.dae");
    // These bytes are taken before the lock, and the file must match them exactly after the child
    // has run.
    const QByteArray before = contentsOf(settingsPath());
    QVERIFY(!before.isEmpty());
    QLockFile held(settingsPath() + ".lock");
    // tryLock(0) returns at once instead of waiting, so a lock that is already held fails the test
    // straight away.
    QVERIFY(held.tryLock(0));
    QProcessEnvironment environment;
    // main checks only that the variable is set, so an empty value is enough to run the child's
    // work.
    environment.insert(childVariable, QString());
    const ChildRun child = runSelfAsChild(environment, ChildUser::Same);
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // Exactly one warning names the settings file, and the output says that changes to it are not
    // saved.
    QCOMPARE(child.output.count(QFile::encodeName("Settings file '" + settingsPath() + "'")), 1);
    QVERIFY2(child.output.contains("changes to it are not saved"), child.output.constData());
    QCOMPARE(contentsOf(settingsPath()), before);
}

void TestQmlFileDialogs::filterTexts_data()
{
    QTest::addColumn<QVariantList>("filters");
    QTest::addColumn<QStringList>("openFilters");
    QTest::addColumn<QStringList>("saveFilters");
    QTest::addColumn<int>("skipped");

    // An open dialog lists every extension of a filter, while a save dialog keeps only the first,
    // so Images becomes "Images (*.png)".
    QTest::newRow("images and models")
            << imagesAndModels << QStringList { "Images (*.png *.jpg)", "Models (*.dae)" }
            << QStringList { "Images (*.png)", "Models (*.dae)" } << 0;
    // A name with no extensions gives "Everything ()" when opening, but when saving it is left out
    // with one warning.
    QTest::newRow("name only") << QVariantList { QVariantList { "Everything" },
                                                 QVariantList { "Models", "dae" } }
                               << QStringList { "Everything ()", "Models (*.dae)" }
                               << QStringList { "Models (*.dae)" } << 1;
    // Four bad entries (an empty list, a bare string, an empty name and an empty extension) each
    // warn on open and again on save, which makes eight warnings.
    QTest::newRow("malformed entries skipped")
            << QVariantList { QVariantList {}, QStringLiteral("Images"), QVariantList { "", "png" },
                              QVariantList { "Models", "" }, QVariantList { "Models", "dae" } }
            << QStringList { "Models (*.dae)" } << QStringList { "Models (*.dae)" } << 8;
}

void TestQmlFileDialogs::filterTexts()
{
    QFETCH(QVariantList, filters);
    QFETCH(QStringList, openFilters);
    QFETCH(QStringList, saveFilters);
    QFETCH(int, skipped);

    // ignoreMessage must be set before the warnings come, and each call covers one warning.
    for (int i = 0; i < skipped; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Skipped a malformed file filter"));
    ModalAnswerer answerer;
    // Cancelling makes the call return empty, so only the shown filters are checked.
    answerer.answerNext(answer());
    QCOMPARE(QmlFileDialogs::openFileDialog("Open", QString(), filters, nullptr), QString());
    QCOMPARE(answerer.lastModal().value("nameFilters").toStringList(), openFilters);

    answerer.answerNext(answer());
    QCOMPARE(QmlFileDialogs::saveFileDialog("Save", QString(), filters, nullptr), QString());
    QCOMPARE(answerer.lastModal().value("nameFilters").toStringList(), saveFilters);
}

void TestQmlFileDialogs::openRemembersFilePerFilterSet()
{
    const QString picture = folder.filePath("picture.png");
    const QVariantList modelsOnly { QVariantList { "Models", "dae" } };
    ModalAnswerer answerer;

    // The first open starts on the desktop, and choosing picture.png remembers it for this filter
    // set.
    answerer.answerNext(answer(picture));
    QCOMPARE(QmlFileDialogs::openFileDialog("Open", QString(), imagesAndModels, nullptr), picture);
    QCOMPARE(answerer.lastModal().value("directory").toString(), desktop);

    answerer.answerNext(answer());
    QmlFileDialogs::openFileDialog("Open", QString(), imagesAndModels, nullptr);
    // The second open with the same filters starts in the picture's folder with the picture
    // already selected.
    QCOMPARE(answerer.lastModal().value("directory").toString(), folder.path());
    QCOMPARE(answerer.lastModal().value("selectedFiles").toStringList(), QStringList { picture });

    answerer.answerNext(answer());
    QmlFileDialogs::openFileDialog("Open", QString(), modelsOnly, nullptr);
    // A different filter set has its own key, so it still starts on the desktop.
    QCOMPARE(answerer.lastModal().value("directory").toString(), desktop);
}

void TestQmlFileDialogs::cancelRemembersNothing()
{
    ModalAnswerer answerer;
    answerer.answerNext(answer());
    QCOMPARE(QmlFileDialogs::openFileDialog("Open", QString(), imagesAndModels, nullptr), QString());
    answerer.answerNext(answer());
    QCOMPARE(QmlFileDialogs::saveFileDialog("Save", QString(), imagesAndModels, nullptr), QString());
    // Neither open nor save stores anything when it is cancelled.
    QCOMPARE(storedKeys(), QStringList());
}

void TestQmlFileDialogs::savePreselects_data()
{
    QTest::addColumn<QVariantList>("filters");
    QTest::addColumn<QString>("selected");
    // The preselected filter is a png one if there is one, else a dae one, else the first; where
    // it stands in the list does not matter.
    QTest::newRow("png first") << QVariantList { QVariantList { "Models", "dae" },
                                                 QVariantList { "Images", "png" } }
                               << "Images (*.png)";
    QTest::newRow("dae without png") << QVariantList { QVariantList { "Text", "txt" },
                                                       QVariantList { "Models", "dae" } }
                                     << "Models (*.dae)";
    QTest::newRow("neither") << QVariantList { QVariantList { "Text", "txt" },
                                               QVariantList { "Pages", "pdf" } }
                             << "Text (*.txt)";
    // Nothing of ours to preselect: the dialog shows its own default.
    QTest::newRow("no filters") << QVariantList {} << "All Files (*)";
}

void TestQmlFileDialogs::savePreselects()
{
    QFETCH(QVariantList, filters);
    QFETCH(QString, selected);

    ModalAnswerer answerer;
    answerer.answerNext(answer());
    QmlFileDialogs::saveFileDialog("Save", QString(), filters, nullptr);
    QCOMPARE(answerer.lastModal().value("selectedNameFilter").toString(), selected);
    // With nothing remembered, a save also starts on the desktop.
    QCOMPARE(answerer.lastModal().value("directory").toString(), desktop);
}

void TestQmlFileDialogs::saveStartsWhereTheLastSaveWent()
{
    // The upper-case DAE extension still leads to Models (*.dae) being preselected on the next
    // save.
    const QString saved = folder.filePath("export.DAE");
    ModalAnswerer answerer;
    answerer.answerNext(answer(saved));
    QCOMPARE(QmlFileDialogs::saveFileDialog("Save", QString(), imagesAndModels, nullptr), saved);

    answerer.answerNext(answer());
    QmlFileDialogs::saveFileDialog("Save", QString(), imagesAndModels, nullptr);
    // The next save starts in the folder of the last save and preselects the filter that matches
    // its extension.
    QCOMPARE(answerer.lastModal().value("directory").toString(), folder.path());
    QCOMPARE(answerer.lastModal().value("selectedNameFilter").toString(), QStringLiteral("Models (*.dae)"));
}

void TestQmlFileDialogs::saveProposesCallersFile()
{
    const QString proposed = folder.filePath("proposed.png");
    ModalAnswerer answerer;
    answerer.answerNext(answer());
    QmlFileDialogs::saveFileDialog("Save", proposed, imagesAndModels, nullptr);
    // The caller's proposed file is selected in the dialog, and its png extension decides the
    // filter.
    QCOMPARE(answerer.lastModal().value("selectedFiles").toStringList(), QStringList { proposed });
    QCOMPARE(answerer.lastModal().value("selectedNameFilter").toString(), QStringLiteral("Images (*.png)"));
}

void TestQmlFileDialogs::dialogsFromQml_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("remembered");
    // A folder chosen from QML is returned but not remembered, while a saved file leaves one key.
    QTest::newRow("folder") << "Ui.openFolderDialog(\"Choose\", \"\")" << folder.path() << 0;
    QTest::newRow("save")
            << "Ui.saveFileDialog(\"Save\", \"\", [[\"Images\", \"png\"], [\"Models\", \"dae\"]])"
            << folder.filePath("new.png") << 1;
}

void TestQmlFileDialogs::dialogsFromQml()
{
    QFETCH(QString, call);
    QFETCH(QString, chosen);
    QFETCH(int, remembered);

    QmlWidget widget(nullptr);
    // chosen is a property so that the returned path can be read from C++ after run() returns.
    std::unique_ptr<QObject> holder(
            QmlSnippet::create(widget.engine(), QStringLiteral("import QtQml 2.2\n"
                                                               "import RavelinUI 2.1\n"
                                                               "QtObject {\n"
                                                               "    property string chosen\n"
                                                               "    function run() { chosen = %1 }\n"
                                                               "}\n")
                                                        .arg(call)));
    QVERIFY(holder);
    ModalAnswerer answerer;
    answerer.answerNext(answer(chosen));
    // run() opens the dialog and the answerer's timer answers it inside the dialog's own loop, so
    // invokeMethod returns with chosen already set.
    QMetaObject::invokeMethod(holder.get(), "run");
    QCOMPARE(holder->property("chosen").toString(), chosen);
    QCOMPARE(answerer.lastModal().value("directory").toString(), desktop);
    QCOMPARE(storedKeys().size(), remembered);
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // A child run names the application the same way, so it uses the parent's settings file, and
    // it never runs the tests.
    if (qEnvironmentVariableIsSet(childVariable)) {
        nameTheApplication();
        return rememberInChild();
    }
    TestQmlFileDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qmlfiledialogs.moc"
