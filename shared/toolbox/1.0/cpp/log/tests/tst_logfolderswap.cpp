// The log folder swapped for a link between its check and the file's creation: the log still goes
// into the folder that was checked, and the folder the link points at is left alone.
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QtTest>

class TestLogFolderSwap : public QObject
{
    Q_OBJECT

private slots:
    void swappedFolderIsNotFollowed()
    {
        if (qEnvironmentVariableIsSet("SWAP_FOLDER")) {
            // The child: log one line with the shim preloaded.
            Logger::instance().init("Velumo", "application.txt");
            logstream(Logger::instance(), LogLevel::Information, LogSink::File) << "swapped";
            return;
        }
        const QString tmpdir = QString::fromLocal8Bit(qgetenv("TMPDIR"));
        const QString folder = tmpdir + "/Velumo";
        QTemporaryDir victim;
        QFile precious(victim.path() + "/application.txt");
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("precious\n");
        precious.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", SWAP_SHIM);
        environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
        environment.insert("SWAP_FOLDER", folder);
        environment.insert("SWAP_TARGET", victim.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), { "swappedFolderIsNotFollowed" });
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);

        QVERIFY2(QFileInfo(folder).isSymLink(), "the shim did not swap the folder");
        QVERIFY(precious.open(QIODevice::ReadOnly));
        QCOMPARE(precious.readAll(), QByteArray("precious\n"));
        QFile log(folder + ".moved/application.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().endsWith("INFORMATION: swapped\n"));
    }
};

QTEST_GUILESS_MAIN(TestLogFolderSwap)
#include "tst_logfolderswap.moc"
