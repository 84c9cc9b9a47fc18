// The settings store: bools kept as integers, folders removed, and values that keep their type in
// another process, as the desktop system's own preferences do.

#include "settings/settings.h"
#include "settings/typedsettingsfile.h"

#include "tests/support/plantedentry.h"
#include "tests/support/selfaschild.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char writerVariable[] = "VELUMO_SETTINGS_WRITER";
const char userVariable[] = "VELUMO_SETTINGS_USER";
const char lockLeaverVariable[] = "VELUMO_SETTINGS_LOCK_LEAVER";
const char startVariable[] = "VELUMO_SETTINGS_START";

void nameTheApplication()
{
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Velumo");
}

QVariantMap typedValues()
{
    return { { "zero", 0 },
             { "one", 1 },
             { "text zero", QString("0") },
             { "position", QPoint(-20, 35) },
             { "day", QDate(2026, 12, 13) },
             { "ratio", 0.25 } };
}

QByteArray streamed(const QVariantMap &map)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeTypedSettings(buffer, map);
    return buffer.data();
}

QVariantMap readBack(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    return readTypedSettings(buffer, map) ? map : QVariantMap { { "read failed", true } };
}

QString storePath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Quillmoor/Velumo.vsettings";
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void setMode(const QString &path, mode_t mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// A configuration folder of the ordinary user's (see ChildUser), holding the store's
// folder and file as a user who has run the application has them. It lies in the test's private
// temporary folder, which that user may pass through for it.
class OrdinaryConfig
{
public:
    OrdinaryConfig()
    {
        const QByteArray temporary = QFile::encodeName(QFileInfo(base.path()).absolutePath());
        made_ = (::geteuid() != 0 || ::chmod(temporary.constData(), 0711) == 0)
                && QDir().mkpath(storeFolder());
        for (const QString &path : { base.path(), base.filePath("config"), storeFolder() })
            made_ = made_ && give(path);
    }
    ~OrdinaryConfig()
    {
        // Whatever a case took away, so that the folder can go.
        ::chmod(QFile::encodeName(storeFolder()).constData(), 0700);
    }

    bool made() const { return made_; }
    QString storeFolder() const { return base.filePath("config/Quillmoor"); }
    QString file() const { return storeFolder() + "/Velumo.vsettings"; }
    bool give(const QString &path) const
    {
        return ::chown(QFile::encodeName(path).constData(), ordinaryUserId(), ordinaryUserId()) == 0;
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        environment.insert(startVariable, "1");
        environment.insert("XDG_CONFIG_HOME", base.filePath("config"));
        return environment;
    }

private:
    QTemporaryDir base;
    bool made_ = false;
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settings().removeFolder(QString()); }

    void boolIsStoredAsInteger()
    {
        Settings settings;
        QSignalSpy changed(&settings, &Settings::changed);
        settings.set("UpdateChecker/CheckForUpdates", true);
        settings.set("UpdateChecker/IncludingBetas", false);

        const QVariant stored = Settings().get("UpdateChecker/CheckForUpdates", false);
        QCOMPARE(stored.userType(), int(QMetaType::Int));
        QCOMPARE(stored.toInt(), 1);
        QCOMPARE(Settings().get("UpdateChecker/IncludingBetas", true), QVariant(0));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), QString("UpdateChecker/CheckForUpdates"));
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
        QSignalSpy changed(&settings, &Settings::changed);

        settings.removeFolder("UpdateChecker");
        QCOMPARE(settings.get("UpdateChecker/Disabled", "gone"), QVariant("gone"));
        QCOMPARE(settings.get("UpdateChecker/LastUpdateChecked", "gone"), QVariant("gone"));
        QCOMPARE(settings.get("UpdateCheckerX", 0), QVariant(5));
        settings.removeValue("PluginWindowPos");
        QCOMPARE(settings.get("PluginWindowPos", "gone"), QVariant("gone"));
        QCOMPARE(changed.count(), 0);
    }

    void typesSurviveARestart()
    {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(writerVariable, "1");
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);

        Settings settings;
        const QVariantMap expected = typedValues();
        for (auto value = expected.begin(); value != expected.end(); ++value) {
            const QVariant read = settings.get(value.key(), QVariant());
            QCOMPARE(read.userType(), value->userType());
            QCOMPARE(read, *value);
        }
        QCOMPARE(settings.get("flag", QVariant()), QVariant(1));
        // The file dialogs' own settings file stays theirs.
        const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Quillmoor";
        QVERIFY(QFile::exists(folder + "/Velumo.vsettings"));
        QVERIFY(!QFile::exists(folder + "/Velumo.conf"));
    }

    // A damaged or hostile file gives the values before the damage and nothing is made from the
    // rest. The map is written in descending key order.
    void damagedFileGivesWhatItCan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("read");
        const QVariantMap everyType = typedValues();
        QTest::newRow("every stored type") << streamed(everyType) << everyType;
        QTest::newRow("bool") << streamed({ { "UpdateChecker/Disabled", true } })
                              << QVariantMap { { "UpdateChecker/Disabled", true } };
        // One entry "a" holding a list that claims 0x7fffffff values in 19 bytes.
        QTest::newRow("list count beyond the file")
                << QByteArray::fromHex("00000001 00000002 0061 00000009 00 7fffffff") << QVariantMap();
        QTest::newRow("text size beyond the file")
                << QByteArray::fromHex("00000001 00000002 0061 0000000a 00 7ffffffe 0062") << QVariantMap();
        QTest::newRow("count beyond the entries")
                << QByteArray::fromHex("7fffffff 00000002 0061 00000002 00 00000007")
                << QVariantMap { { "a", 7 } };
        const QByteArray three = streamed({ { "a", 1 }, { "b", QPoint(2, 3) }, { "c", 4 } });
        QTest::newRow("cut in the last value")
                << three.left(three.size() - 1) << QVariantMap { { "c", 4 }, { "b", QPoint(2, 3) } };
        QTest::newRow("cut in the count") << three.left(3) << QVariantMap();
        QTest::newRow("value of another type")
                << streamed({ { "a", 1 }, { "b", QStringList { "x" } }, { "c", 4 } })
                << QVariantMap { { "c", 4 } };
        QTest::newRow("null flag out of range")
                << QByteArray::fromHex("00000001 00000002 0061 00000002 02 00000007") << QVariantMap();
        QTest::newRow("larger than the limit")
                << streamed({ { "a", QString(int(maximumTypedSettingsSize / 2), 'x') } }) << QVariantMap();
    }
    void damagedFileGivesWhatItCan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, read);
        const QVariantMap actual = readBack(bytes);
        QCOMPARE(actual, read);
        for (auto value = read.begin(); value != read.end(); ++value)
            QCOMPARE(actual.value(value.key()).userType(), value->userType());
    }

    // Random bytes behind one entry's header of any of the data stream's first types (lists, maps,
    // byte arrays, images among them): whatever they claim, the reader neither fails nor makes it.
    void randomBytesAreSurvived()
    {
        QRandomGenerator random(20261213);
        for (int round = 0; round < 500; ++round) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << quint32(1) << QString("a") << quint32(random.bounded(90)) << quint8(0);
            const int tail = int(random.bounded(1, 64));
            for (int i = 0; i < tail; ++i)
                bytes.append(char(random.bounded(256)));
            const QVariantMap read = readBack(bytes);
            QVERIFY(read.isEmpty() || read.firstKey() == "a");
        }
    }

    // Anything but a regular file at the store's path or at its lock leaves the defaults: the values
    // live in memory for the run, and what is there stays. The store is used in a child process,
    // which waits for ever where the rule is missing (reading a FIFO, or taking a lock that can
    // neither be made nor judged stale).
    void storeThatIsNotAFileIsNotRead_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("kind");
        const QString lock = storePath() + ".lock";
        QTest::newRow("FIFO") << storePath() << int(PlantedEntry::Fifo);
        QTest::newRow("folder") << storePath() << int(PlantedEntry::Folder);
        QTest::newRow("FIFO at the lock") << lock << int(PlantedEntry::Fifo);
        QTest::newRow("folder at the lock") << lock << int(PlantedEntry::Folder);
        QTest::newRow("dangling link at the lock") << lock << int(PlantedEntry::DanglingLink);
    }
    void storeThatIsNotAFileIsNotRead()
    {
        QFETCH(QString, where);
        QFETCH(int, kind);
        // A value the store's own file holds, which a refused lock keeps from being read.
        Settings().set("PluginWindowPos", QPoint(7, 8));
        const PlantedEntry planted(where, PlantedEntry::Kind(kind));
        QVERIFY(planted.made());

        QCOMPARE(runSelfAsChild(userVariable, QString()), 0);
        QVERIFY(planted.isIntact());
    }

    // A start whose settings file cannot be written, read or locked goes on within seconds: it
    // reads what the file gives, keeps its changes for the run, warns once naming the file, and the
    // file's bytes stay as they were. The start runs as an ordinary user, for whom permissions hold,
    // in a child process, which waits on the lock for ever where the rule is missing.
    void startGoesOnWithoutTheFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("read"); // what the start reads from the file
        QTest::addColumn<QString>("warning"); // empty: none, and the file is written
        QTest::newRow("usable") << "none"
                                << "7,8" << QString();
        QTest::newRow("stale lock that cannot be removed") << "stale lock, folder read-only"
                                                           << "7,8"
                                                           << "its lock could not be taken";
        QTest::newRow("lock held by another process") << "held lock"
                                                      << "7,8"
                                                      << "its lock could not be taken";
        QTest::newRow("read-only file") << "file read-only"
                                        << "7,8"
                                        << "could not be written";
        QTest::newRow("unreadable file") << "file unreadable"
                                         << "default"
                                         << "cannot be read";
    }
    void startGoesOnWithoutTheFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, read);
        QFETCH(QString, warning);
        const OrdinaryConfig config;
        QVERIFY(config.made());
        const QByteArray before = streamed({ { "PluginWindowPos", QPoint(7, 8) } });
        writeBytes(config.file(), before);
        QVERIFY(config.give(config.file()));
        const QString lockName = config.file() + ".lock";
        QLockFile held(lockName);
        if (damage == "stale lock, folder read-only") {
            QProcessEnvironment environment;
            environment.insert(lockLeaverVariable, lockName);
            QCOMPARE(runSelfAsChild(environment, ChildUser::Ordinary).exitCode, 0);
            QVERIFY(QFile::exists(lockName));
            setMode(config.storeFolder(), 0500);
        } else if (damage == "held lock") {
            QVERIFY(held.tryLock(0));
        } else if (damage == "file read-only") {
            setMode(config.file(), 0400);
        } else if (damage == "file unreadable") {
            setMode(config.file(), 0200);
        }

        const ChildRun start = runSelfAsChild(config.environment(), ChildUser::Ordinary);
        const QString output = QString::fromLocal8Bit(start.output);
        QVERIFY2(start.exitCode == 0, qPrintable(output));
        QVERIFY2(output.contains("read " + read + "\n"), qPrintable(output));
        setMode(config.file(), 0600);
        if (warning.isEmpty()) {
            QVERIFY2(!output.contains("Settings file"), qPrintable(output));
            QVERIFY(readBytes(config.file()) != before);
        } else {
            QCOMPARE(output.count("Settings file '" + config.file() + "'"), 1);
            QVERIFY2(output.contains(warning), qPrintable(output));
            QCOMPARE(readBytes(config.file()), before);
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    nameTheApplication();
    if (qEnvironmentVariableIsSet(writerVariable)) {
        Settings settings;
        const QVariantMap values = typedValues();
        for (auto value = values.begin(); value != values.end(); ++value)
            settings.set(value.key(), *value);
        settings.set("flag", true);
        return 0;
    }
    if (qEnvironmentVariableIsSet(userVariable)) {
        // Sees the defaults, keeps what it is given for as long as it lives, and ends.
        Settings settings;
        if (settings.get("PluginWindowPos", "default") != QVariant("default"))
            return 1;
        settings.set("PluginWindowPos", QPoint(4, 5));
        return settings.get("PluginWindowPos", "default") == QVariant(QPoint(4, 5)) ? 0 : 2;
    }
    if (qEnvironmentVariableIsSet(lockLeaverVariable)) {
        // Ends holding the lock, as a run that died while it wrote.
        QLockFile lock(qEnvironmentVariable(lockLeaverVariable));
        if (!lock.tryLock(0))
            return 1;
        std::_Exit(0);
    }
    if (qEnvironmentVariableIsSet(startVariable)) {
        // What a start does with the store: read the window's place, write two settings, and find
        // the first again through another Settings object.
        Settings settings;
        const QVariant position = settings.get("PluginWindowPos", "default");
        const QString read
                = position.userType() == QMetaType::QPoint
                          ? QString("%1,%2").arg(position.toPoint().x()).arg(position.toPoint().y())
                          : position.toString();
        std::printf("read %s\n", qPrintable(read));
        std::fflush(stdout);
        settings.set("PluginWindowPos", QPoint(4, 5));
        settings.set("NSDisabledDictationMenuItem", true);
        return Settings().get("PluginWindowPos", "default") == QVariant(QPoint(4, 5)) ? 0 : 2;
    }
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
