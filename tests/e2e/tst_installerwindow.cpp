// The installer window as a person uses it: the build tree's Velumo.app started without arguments
// finds a folder of fake host installations; the test ticks two of them with clicks on the list,
// presses "Update Installation" and "Continue" from the keyboard, and the privileged run of the
// application links the bundle's builds into the ticked installations. Each case runs in its own
// process with its own X display. Screenshots go to the folder named by VELUMO_SCREENSHOTS.

#include "xdriver.h"

#include "tests/support/asnobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

const char kApplication[] = VELUMO_BUILD_DIR "/Velumo.app/Contents/MacOS/Velumo";
const char kExtensions[] = VELUMO_BUILD_DIR "/Velumo.app/Contents/Resources/Extensions";
const char kWindowTitle[] = "Velumo Plugin Installer";
const QRgb kEntryColour = qRgb(0x3a, 0x3a, 0x42);
const QRgb kCheckedColour = qRgb(0xfa, 0xca, 0x43);

struct FakeInstallation
{
    QString folder;
    QString version;
    QString build;
};

// Newest first, as the window lists them.
const FakeInstallation kInstallations[] = {
    { "Adobe Illustrator 2021", "25.0.1", "velumo-2021.aip" },
    { "Adobe Illustrator 2020", "24.3", "velumo-2020.aip" },
    { "Adobe Illustrator CC 2019", "23.1.1", "velumo-2019.aip" },
};

// The vertical extents of the list's entries in a picture of the window: runs of rows whose pixel
// just inside the entries' left edge has the entries' colour, above the row of buttons (64 pixels
// with the window's margin), whose "Quit" has that colour too.
QVector<QPair<int, int>> Entries(const QImage &window)
{
    QVector<QPair<int, int>> entries;
    const int x = 24 + 6;
    const int end = window.height() - 64 - 24;
    int start = -1;
    for (int y = 0; y <= end; ++y) {
        const bool inside = y < end && window.pixel(x, y) == kEntryColour;
        if (inside && start < 0)
            start = y;
        if (!inside && start >= 0) {
            entries.append({ start, y - 1 });
            start = -1;
        }
    }
    return entries;
}

} // namespace

class TestInstallerWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QProcess m_application;
    XDriver m_x;

    QString Applications() const { return m_folder.filePath("Applications"); }

    QString LinkOf(const FakeInstallation &installation) const
    {
        return Applications() + "/" + installation.folder + "/Plug-ins.localized/velumo.aip";
    }

    void MakeInstallations()
    {
        for (const FakeInstallation &installation : kInstallations) {
            const QString bundle
                    = Applications() + "/" + installation.folder + "/" + installation.folder + ".app";
            QVERIFY(QDir().mkpath(bundle + "/Contents"));
            QVERIFY(QDir().mkpath(Applications() + "/" + installation.folder + "/Plug-ins.localized"));
            QFile plist(bundle + "/Contents/Info.plist");
            QVERIFY(plist.open(QIODevice::WriteOnly));
            plist.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                                "<key>CFBundleIdentifier</key><string>com.adobe.illustrator</string>\n"
                                "<key>CFBundleVersion</key><string>%1</string>\n</dict></plist>\n")
                                .arg(installation.version)
                                .toUtf8());
        }
    }

    // A stand-in for the password prompt's command, first in the application's PATH: it grants the
    // rights (runs the rest of its arguments with the environment cleared, as pkexec does, keeping
    // only the search path and the leak checker's settings of the sanitizer build) or answers as a
    // dismissed prompt. As pkexec gives the privileged run the administrator's home, this one gives
    // it a home and a temporary folder of the test's, so that its log and settings stay in the test.
    void MakeElevationCommand(bool grants)
    {
        QVERIFY(QDir(m_folder.path()).mkpath("bin"));
        const QString home = m_folder.filePath("elevated/home");
        const QString temporary = m_folder.filePath("elevated/tmp");
        for (const QString &folder : { home, temporary }) {
            QVERIFY(QDir().mkpath(folder));
            // Run by root, the privileged run is nobody's (see updateInstallationLinksTheTickedHosts).
            if (::geteuid() == 0)
                QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
        }
        QFile command(m_folder.filePath("bin/pkexec"));
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write(grants ? QFile::encodeName(
                              "#!/bin/sh\nexec env -i PATH=\"$PATH\" LSAN_OPTIONS=\"$LSAN_OPTIONS\" "
                              "HOME='"
                              + home + "' TMPDIR='" + temporary + "' \"$@\"\n")
                             : QByteArray("#!/bin/sh\nexit 126\n"));
        command.close();
        QVERIFY(command.setPermissions(command.permissions() | QFile::ExeOwner | QFile::ExeGroup
                                       | QFile::ExeOther));
    }

    // Starts the application; returns its window once it is on screen and focused. Unprivileged,
    // a test running as root starts it as the user nobody, whose rights the prompt must raise; it
    // then reaches the X server by its user id and works in folders of its own.
    QString StartInstaller(bool unprivileged)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELUMO_APPLICATION_FOLDERS", Applications());
        environment.insert("PATH", m_folder.filePath("bin") + ":" + environment.value("PATH"));
        QStringList command = { kApplication };
        if (unprivileged && ::geteuid() == 0) {
            command = asNobody(kApplication) + command;
            const QFile::Permissions traverse = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ExeGroup | QFile::ExeOther;
            QFile::setPermissions(qEnvironmentVariable("TMPDIR"), traverse);
            QFile::setPermissions(m_folder.path(), traverse | QFile::ReadGroup | QFile::ReadOther);
            for (const char *folder : { "home", "config", "tmp", "runtime" }) {
                QDir(m_folder.path()).mkpath(folder);
                QFile::setPermissions(m_folder.filePath(folder), QFile::Permissions(0x7777));
            }
            // The test's own X server lets "nobody" in by its user id: a copy of the display's key
            // would have to lie where "nobody" may read it by its own rights, which is not the
            // test's folder when that lies in root's home.
            if (QProcess::execute("xhost", { "+SI:localuser:nobody" }) != 0)
                return QString();
            environment.remove("XAUTHORITY");
            environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
            environment.insert("XDG_RUNTIME_DIR", m_folder.filePath("runtime"));
            environment.insert("TMPDIR", m_folder.filePath("tmp"));
        }
        environment.insert("HOME", m_folder.filePath("home"));
        QDir(m_folder.path()).mkpath("home");
        m_application.setProcessEnvironment(environment);
        m_application.setProcessChannelMode(QProcess::ForwardedChannels);
        m_application.start(command.front(), command.mid(1));
        if (!m_application.waitForStarted())
            return QString();
        return m_x.waitForFocusedWindow(kWindowTitle);
    }

    // Ticks the first two entries with a click each, then presses "Update Installation" (which has
    // the focus) and "Continue".
    void TickTwoAndInstall(const QString &window)
    {
        QVector<QPair<int, int>> entries;
        QTRY_VERIFY_WITH_TIMEOUT((entries = Entries(m_x.grab(window))).size() == 3, 30000);
        for (int i = 0; i < 2; ++i)
            QVERIFY(m_x.click(window, 300, (entries[i].first + entries[i].second) / 2));
        const int width = m_x.geometry(window).width();
        const QRect second(0, entries[1].first, width, entries[1].second - entries[1].first);
        QTRY_VERIFY_WITH_TIMEOUT(XDriver::countColour(m_x.grab(window), kCheckedColour, second) > 20, 30000);
        const QImage ticked = m_x.grab(window);
        for (int i = 0; i < 3; ++i) {
            const QRect entry(0, entries[i].first, width, entries[i].second - entries[i].first);
            QCOMPARE(XDriver::countColour(ticked, kCheckedColour, entry) > 20, i < 2);
        }
        Screenshot(window, "installer-window");
        QVERIFY(m_x.keys({ "space" }));
        QTRY_VERIFY_WITH_TIMEOUT(Entries(m_x.grab(window)).isEmpty(), 30000);
        QVERIFY(m_x.keys({ "space" }));
    }

    void Screenshot(const QString &window, const QString &name)
    {
        QVERIFY(m_x.save(window, QString(VELUMO_SCREENSHOTS "/%1.png").arg(name)));
    }

private slots:
    void init() { MakeInstallations(); }

    void cleanup()
    {
        if (m_application.state() != QProcess::NotRunning) {
            m_application.kill();
            m_application.waitForFinished();
        }
    }

    void updateInstallationLinksTheTickedHosts()
    {
        MakeElevationCommand(true);
        // Run by root, the window runs as nobody, and so does the privileged run: the prompt's
        // stand-in cannot raise the rights it grants. The plug-ins folders are nobody's then.
        if (::geteuid() == 0) {
            for (const FakeInstallation &installation : kInstallations)
                QCOMPARE(::chown(QFile::encodeName(QFileInfo(LinkOf(installation)).path()).constData(), 65534,
                                 65534),
                         0);
        }
        const QString window = StartInstaller(true);
        QVERIFY(!window.isEmpty());
        TickTwoAndInstall(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(LinkOf(kInstallations[1])).isSymLink(), 60000);
        for (int i = 0; i < 2; ++i) {
            const QFileInfo link(LinkOf(kInstallations[i]));
            QVERIFY2(link.isSymLink(), qPrintable(link.filePath()));
            QCOMPARE(QFileInfo(link.symLinkTarget()).canonicalFilePath(),
                     QFileInfo(QString(kExtensions) + "/" + kInstallations[i].build).canonicalFilePath());
        }
        QVERIFY(!QFileInfo(LinkOf(kInstallations[2])).exists());
        QVERIFY(!QFileInfo(LinkOf(kInstallations[2])).isSymLink());
        QTRY_VERIFY_WITH_TIMEOUT(m_x.read(window, 150).contains("Plugins installation updated"), 30000);
        Screenshot(window, "installer-result");
    }

    void refusedElevationShowsTheErrorPage()
    {
        MakeElevationCommand(false);
        const QString window = StartInstaller(true);
        QVERIFY(!window.isEmpty());
        TickTwoAndInstall(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(m_x.read(window, 200).contains("Installation failed"), 60000);
        QVERIFY(m_x.read(window, 200).contains("Authorization error"));
        Screenshot(window, "installer-refused");
        for (const FakeInstallation &installation : kInstallations)
            QVERIFY(!QFileInfo(LinkOf(installation)).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestInstallerWindow)
#include "tst_installerwindow.moc"
