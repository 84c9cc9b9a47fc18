// The settings store: bools kept as integers, folders removed, and values that keep their type in
// another process, as the desktop system's own preferences do.

#include "settings/settings.h"
#include "settings/typedsettingsfile.h"

#include "vistrel/settingsfilestore.h"

#include "tests/support/generouswait.h"
#include "tests/support/plantedentry.h"
#include "tests/support/selfaschild.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>

#include <cerrno>
#include <cstring>

#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const char writerVariable[] = "VELUMO_SETTINGS_WRITER";
const char userVariable[] = "VELUMO_SETTINGS_USER";
const char lockLeaverVariable[] = "VELUMO_SETTINGS_LOCK_LEAVER";
const char startVariable[] = "VELUMO_SETTINGS_START";
const char smallDiskVariable[] = "VELUMO_SETTINGS_SMALL_DISK";
const char freePagesVariable[] = "VELUMO_SETTINGS_FREE_PAGES";
const char smallDiskFileVariable[] = "VELUMO_SETTINGS_SMALL_DISK_FILE";
const char lockTakerVariable[] = "VELUMO_SETTINGS_LOCK_TAKER";

// The exit code of a child that could not make its small file system.
constexpr int noSmallDiskExitCode = 77;
// The small file system's unit of room.
constexpr qint64 pageSize = 4096;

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

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.flush();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(writeWhole(path, bytes));
}

void setMode(const QString &path, mode_t mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// A configuration folder holding the store's folder and file as a user who has run the application
// has them, in the test's private temporary folder.
class OrdinaryConfig
{
public:
    OrdinaryConfig() { made_ = QDir().mkpath(storeFolder()); }
    ~OrdinaryConfig()
    {
        // Whatever a case took away, so that the folders can go.
        for (const QString &folder : { configFolder(), storeFolder() })
            ::chmod(QFile::encodeName(folder).constData(), 0700);
    }

    bool made() const { return made_; }
    QString configFolder() const { return base.filePath("config"); }
    QString storeFolder() const { return configFolder() + "/Quillmoor"; }
    QString file() const { return storeFolder() + "/Velumo.vsettings"; }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        environment.insert(startVariable, "1");
        environment.insert("XDG_CONFIG_HOME", configFolder());
        return environment;
    }

private:
    QTemporaryDir base;
    bool made_ = false;
};

} // namespace

namespace {

// Runs this program in a mount namespace of its own (as root in a user namespace where the test is
// not root), where it may mount a small file system.
ChildRun runSelfOnSmallDisk(const QProcessEnvironment &added)
{
    QStringList unshare { "unshare", "--mount", "--propagation", "private" };
    if (::geteuid() != 0)
        unshare << "--map-root-user";
    return runSelfThrough(unshare, added);
}

// What a start does with the store: read the window's place, write two settings, and find the first
// again through another Settings object; a folder given with a leading or trailing "/" goes as it
// does in the file. 0 when the store gave back what it was given.
int startAsTheApplication()
{
    Settings settings;
    const QVariant position = settings.get("PluginWindowPos", "default");
    const QString read = position.userType() == QMetaType::QPoint
                                 ? QString("%1,%2").arg(position.toPoint().x()).arg(position.toPoint().y())
                                 : position.toString();
    std::printf("read %s\n", qPrintable(read));
    std::fflush(stdout);
    settings.set("PluginWindowPos", QPoint(4, 5));
    settings.set("NSDisabledDictationMenuItem", true);
    if (Settings().get("/PluginWindowPos", "default") != QVariant(QPoint(4, 5)))
        return 2;
    settings.set("UpdateChecker/Disabled", 1);
    settings.removeFolder("/UpdateChecker/");
    return Settings().get("UpdateChecker/Disabled", "gone") == QVariant("gone") ? 0 : 3;
}

// What the file dialogs do with their own file: read a remembered path and remember two others.
int rememberAsTheFileDialogs(const QString &file)
{
    SettingsFileStore &paths = SettingsFileStore::of(file, QSettings::IniFormat);
    std::printf("read %s\n", qPrintable(paths.value("Models", "default").toString()));
    paths.setValue("Models", "/home/user/other.dae");
    paths.setValue("Images", "/home/user/other.png");
    return paths.value("Models", QVariant()) == QVariant("/home/user/other.dae") ? 0 : 2;
}

// A start on a small file system mounted at `mountPoint`, holding the settings file `fileName` (the
// application's own or the file dialogs'), filled until `freePages` pages are left. It says whether
// the file stayed as it was, with nothing left beside it.
int startOnSmallDisk(const QString &mountPoint, int freePages, const QString &fileName)
{
    const QByteArray point = QFile::encodeName(mountPoint);
    if (::mount("velumo-settings", point.constData(), "tmpfs", 0, "size=256k") != 0) {
        std::printf("mounting a file system of 256 KiB: %s\n", std::strerror(errno));
        return noSmallDiskExitCode;
    }
    const QString folder = mountPoint + "/Quillmoor";
    const QString file = folder + '/' + fileName;
    const bool ofTheFileDialogs = fileName.endsWith(".conf");
    const QByteArray before
            = ofTheFileDialogs
                      ? QByteArray("[General]\nImages=/home/user/picture.png\nModels=/home/user/scene.dae\n")
                      : streamed({ { "PluginWindowPos", QPoint(7, 8) },
                                   { "UpdateChecker/CheckForUpdates", 1 } });
    QFile filler(mountPoint + "/filler");
    if (!QDir().mkpath(folder) || !writeWhole(file, before) || !filler.open(QIODevice::WriteOnly))
        return 4;
    const QByteArray page(pageSize, '\0');
    while (::write(filler.handle(), page.constData(), pageSize) == pageSize) { }
    struct statvfs disk;
    const qint64 whole = filler.size() / pageSize * pageSize;
    if (::ftruncate(filler.handle(), whole - freePages * pageSize) != 0
        || ::statvfs(point.constData(), &disk) != 0 || disk.f_bavail != fsblkcnt_t(freePages)
        || disk.f_bsize != pageSize) {
        std::printf("the file system does not count its room in pages of %lld bytes\n", pageSize);
        return noSmallDiskExitCode;
    }
    qputenv("XDG_CONFIG_HOME", point);
    const int started = ofTheFileDialogs ? rememberAsTheFileDialogs(file) : startAsTheApplication();
    const QStringList beside = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (readBytes(file) == before && beside == QStringList { fileName })
        std::printf("the file is as it was, and alone\n");
    else
        std::printf("the folder holds %s; the file: %s\n", qPrintable(beside.join(", ")),
                    readBytes(file).toHex().constData());
    return started;
}

// Waits for the store's lock to be made, then takes it the moment it is let go, says so and holds
// it until this process is killed.
int takeTheLockWhenLetGo(const QString &lockName)
{
    const int events = ::inotify_init1(IN_CLOEXEC);
    if (events < 0
        || ::inotify_add_watch(events, QFile::encodeName(QFileInfo(lockName).absolutePath()).constData(),
                               IN_CREATE)
                   < 0)
        return 1;
    std::printf("watching\n");
    std::fflush(stdout);
    const QByteArray name = QFile::encodeName(QFileInfo(lockName).fileName());
    for (bool made = false; !made;) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = ::read(events, buffer, sizeof buffer);
        if (size <= 0)
            return 1;
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            made = made || (event->len > 0 && name == event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    QLockFile lock(lockName);
    while (!lock.tryLock(0)) { }
    std::printf("taken\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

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
                                                           << "its lock could not be taken within 2 seconds";
        QTest::newRow("lock held by another process") << "held lock"
                                                      << "7,8"
                                                      << "its lock could not be taken within 2 seconds";
        QTest::newRow("read-only file") << "file read-only"
                                        << "7,8"
                                        << "could not be written";
        QTest::newRow("unreadable file") << "file unreadable"
                                         << "default"
                                         << "cannot be read";
        QTest::newRow("folder that cannot be made") << "no folder, configuration read-only"
                                                    << "default"
                                                    << "its folder cannot be made";
    }
    void startGoesOnWithoutTheFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, read);
        QFETCH(QString, warning);
        const OrdinaryConfig config;
        QVERIFY(config.made());
        QByteArray before = streamed({ { "PluginWindowPos", QPoint(7, 8) } });
        writeBytes(config.file(), before);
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
        } else if (damage == "no folder, configuration read-only") {
            QVERIFY(QDir(config.storeFolder()).removeRecursively());
            before = readBytes(config.file());
            setMode(config.configFolder(), 0500);
        }

        const ChildRun start = runSelfAsChild(config.environment(), ChildUser::Ordinary);
        const QString output = QString::fromLocal8Bit(start.output);
        QVERIFY2(start.exitCode == 0, qPrintable(output));
        QVERIFY2(output.contains("read " + read + "\n"), qPrintable(output));
        if (QFile::exists(config.file()))
            setMode(config.file(), 0600);
        if (warning.isEmpty()) {
            QVERIFY2(!output.contains("Settings file"), qPrintable(output));
            QVERIFY(readBytes(config.file()) != before);
        } else {
            QCOMPARE(output.count("Settings file '"), 1);
            QCOMPARE(output.count("Settings file '" + config.file() + "'"), 1);
            QVERIFY2(output.contains(warning), qPrintable(output));
            QCOMPARE(readBytes(config.file()), before);
        }
    }

    // On a nearly full disk the old file stays byte for byte and the start is told why. The start
    // runs in a child with a small file system of its own (a private mount namespace), which
    // reports back what became of the file.
    void fullDiskLeavesTheFileWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("freePages");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("warning");
        const QString lockNotMade = "its lock cannot be made (the disk may be full)";
        const QString notWritten = "could not be written";
        const QString models = "/home/user/scene.dae";
        // Each lock takes a page: the store's own, and the one QSettings takes for the new file.
        QTest::newRow("room for the store's lock only") << "Velumo.vsettings" << 1 << "7,8" << notWritten;
        QTest::newRow("room for the locks only") << "Velumo.vsettings" << 2 << "7,8" << notWritten;
        QTest::newRow("no room at all") << "Velumo.vsettings" << 0 << "7,8" << lockNotMade;
        QTest::newRow("file dialogs' file, room for the locks only")
                << "Velumo.conf" << 2 << models << notWritten;
        QTest::newRow("file dialogs' file, no room at all") << "Velumo.conf" << 0 << models << lockNotMade;
    }
    void fullDiskLeavesTheFileWhole()
    {
        QFETCH(QString, file);
        QFETCH(int, freePages);
        QFETCH(QString, read);
        QFETCH(QString, warning);
        const QTemporaryDir mountPoint;
        QProcessEnvironment environment;
        environment.insert(smallDiskVariable, mountPoint.path());
        environment.insert(freePagesVariable, QString::number(freePages));
        environment.insert(smallDiskFileVariable, file);
        const ChildRun start = runSelfOnSmallDisk(environment);
        const QString output = QString::fromLocal8Bit(start.output);
        if (start.exitCode == noSmallDiskExitCode || start.output.startsWith("unshare: "))
            QSKIP(qPrintable("no small file system can be made here: " + output.trimmed()));
        QVERIFY2(start.exitCode == 0, qPrintable(output));
        QVERIFY2(output.contains("read " + read + "\n"), qPrintable(output));
        QVERIFY2(output.contains("the file is as it was, and alone\n"), qPrintable(output));
        QCOMPARE(output.count("Settings file '"), 1);
        QVERIFY2(output.contains(warning), qPrintable(output));
    }

    // Another process that takes the lock the moment the store lets it go never holds a start up:
    // the store holds the lock until its file is in place and waits for it within the limit only.
    void lockTakenBetweenWritesHoldsNothingUp()
    {
        const OrdinaryConfig config;
        QVERIFY(config.made());
        writeBytes(config.file(), streamed({ { "PluginWindowPos", QPoint(7, 8) } }));
        QProcess taker;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(lockTakerVariable, config.file() + ".lock");
        taker.setProcessEnvironment(environment);
        taker.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(taker.waitForReadyRead(generousWait));
        QCOMPARE(taker.readLine(), QByteArray("watching\n"));

        const ChildRun start = runSelfAsChild(config.environment(), ChildUser::Same);
        const bool taken = taker.waitForReadyRead(generousWait) && taker.readLine() == "taken\n";
        taker.kill();
        taker.waitForFinished();
        const QString output = QString::fromLocal8Bit(start.output);
        QVERIFY2(start.exitCode == 0, qPrintable(output));
        QVERIFY(taken);
        // The first change was written whole before the lock was let go.
        QCOMPARE(readBack(readBytes(config.file())).value("PluginWindowPos"), QVariant(QPoint(4, 5)));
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
    if (qEnvironmentVariableIsSet(startVariable))
        return startAsTheApplication();
    if (qEnvironmentVariableIsSet(smallDiskVariable))
        return startOnSmallDisk(qEnvironmentVariable(smallDiskVariable),
                                qEnvironmentVariableIntValue(freePagesVariable),
                                qEnvironmentVariable(smallDiskFileVariable));
    if (qEnvironmentVariableIsSet(lockTakerVariable))
        return takeTheLockWhenLetGo(qEnvironmentVariable(lockTakerVariable));
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
