// The settings store: bools kept as integers, folders removed, and values that keep their type in
// another process, as the desktop system's own preferences do.

#include "window/settings.h"

#include <QtTest>

namespace {

// The environment variable that turns this test executable into the writer process in main.
// typesSurviveARestart sets it on the child it starts.
const char writerVariable[] = "VELUMO_SETTINGS_WRITER";

// Both the writer and the test process call this before any Settings object exists.
// typesSurviveARestart then expects the store's file in the organization's folder under
// XDG_CONFIG_HOME, named after the application with a .vsettings suffix.
void nameTheApplication()
{
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Velumo");
}

// One value of each kind whose type has to come back unchanged from another process: two ints, a
// string made of a digit, a point with a negative coordinate, a date and a double. The writer sets
// these, and the test reads them back.
QVariantMap typedValues()
{
    return { { "zero", 0 },
             { "one", 1 },
             { "text zero", QString("0") },
             { "position", QPoint(-20, 35) },
             { "day", QDate(2026, 12, 13) },
             { "ratio", 0.25 } };
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each test starts right after this
    // removeFolder call on the store they share.
    void init() { Settings().removeFolder(QString()); }

    void boolIsStoredAsInteger()
    {
        Settings settings;
        // The spy exists before both set calls, so it records both of them. Each entry holds the
        // key first and the value second.
        QSignalSpy changed(&settings, &Settings::changed);
        settings.set("UpdateChecker/CheckForUpdates", true);
        settings.set("UpdateChecker/IncludingBetas", false);

        // A fresh Settings object does the read, so the value comes from the store and not from
        // the writing object. Each default is the opposite of what was set, so a missed read shows
        // up.
        const QVariant stored = Settings().get("UpdateChecker/CheckForUpdates", false);
        QCOMPARE(stored.userType(), int(QMetaType::Int));
        QCOMPARE(stored.toInt(), 1);
        QCOMPARE(Settings().get("UpdateChecker/IncludingBetas", true), QVariant(0));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), QString("UpdateChecker/CheckForUpdates"));
        // The signal carries the value as it was given, a bool, even though the store hands back
        // the int 1.
        QCOMPARE(changed.at(0).at(1), QVariant(true));
        QCOMPARE(changed.at(0).at(1).userType(), int(QMetaType::Bool));
    }

    void removingTakesNoSignal()
    {
        Settings settings;
        settings.set("UpdateChecker/Disabled", 1);
        settings.set("UpdateChecker/LastUpdateChecked", QDate(2026, 1, 2));
        settings.set("UpdateCheckerX", 5);
        settings.set("PluginWindowPos", QPoint(1, 2));
        // The spy is made only after the four set calls, so only the removals could raise the
        // count, which must stay at zero.
        QSignalSpy changed(&settings, &Settings::changed);

        settings.removeFolder("UpdateChecker");
        QCOMPARE(settings.get("UpdateChecker/Disabled", "gone"), QVariant("gone"));
        QCOMPARE(settings.get("UpdateChecker/LastUpdateChecked", "gone"), QVariant("gone"));
        // "UpdateCheckerX" shares the folder's prefix but has no slash after it, so removeFolder
        // has to leave it in place.
        QCOMPARE(settings.get("UpdateCheckerX", 0), QVariant(5));
        settings.removeValue("PluginWindowPos");
        QCOMPARE(settings.get("PluginWindowPos", "gone"), QVariant("gone"));
        QCOMPARE(changed.count(), 0);
    }

    void typesSurviveARestart()
    {
        // Starts this same executable with writerVariable set. That child writes typedValues and
        // "flag", then exits with 0. This process then reads every key back and compares both its
        // type and its value.
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(writerVariable, "1");
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        // The 30-second bound fails the test instead of hanging if the writer never ends.
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);

        Settings settings;
        const QVariantMap expected = typedValues();
        for (auto value = expected.begin(); value != expected.end(); ++value) {
            // The default is an invalid QVariant, so a key the writer never stored fails the type
            // comparison.
            const QVariant read = settings.get(value.key(), QVariant());
            QCOMPARE(read.userType(), value->userType());
            QCOMPARE(read, *value);
        }
        // "flag" was written as true, and it comes back as the int 1 in a different process too.
        QCOMPARE(settings.get("flag", QVariant()), QVariant(1));
        // The file dialogs' own settings file stays theirs.
        const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Quillmoor";
        QVERIFY(QFile::exists(folder + "/Velumo.vsettings"));
        QVERIFY(!QFile::exists(folder + "/Velumo.conf"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    nameTheApplication();
    // The application names are already set at this point, so the writer uses the same store as
    // the test. In this branch the process only writes and returns 0, which is the exit code the
    // test checks.
    if (qEnvironmentVariableIsSet(writerVariable)) {
        Settings settings;
        const QVariantMap values = typedValues();
        for (auto value = values.begin(); value != values.end(); ++value)
            settings.set(value.key(), *value);
        settings.set("flag", true);
        return 0;
    }
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
