// The log folder swapped for a link between its check and the file's creation: the log still goes
// into the folder that was checked, and the folder the link points at is left alone.
#include "tests/support/folderswapchild.h"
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
        child.setProcessEnvironment(folderSwapEnvironment(SWAP_SHIM, folder, victim.path()));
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
