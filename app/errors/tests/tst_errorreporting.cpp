// Error events from the dispatcher to the log and the user, as the start-up wires them. Each case
// runs in its own process: the handlers, the logger and QtErrorHandling's fatal state last for the
// whole process.

#include "errors/errorhandlers.h"
#include "errors/eventreport.h"
#include "errors/nativealerts.h"
#include "errors/qterrorhandling.h"
#include "errors/qtmessagehandler.h"
#include "toolbox/error/dispatcher.h"
#include "toolbox/log/logger.h"

#include <QMainWindow>
#include <QtTest>

#include <thread>

namespace {

// Fatal alerts read fatalHead, then a description part that stays empty unless an event carries
// the show flag, then fatalTail.
const QString fatalHead = "A fatal error has occurred, please report it to\n" VELUMO_ERROR_REPORT_ADDRESS
                          " with attached log files.\nWe have opened system folder with logs for you.\n";
const QString fatalTail = "\nSorry for the inconvenience.";

struct Alert
{
    QString text;
    QThread *thread;
};

QString logText()
{
    QFile file(QString::fromStdString(Logger::instance().folder()) + "/application.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The log's lines without their time stamps.
QStringList logLines()
{
    QStringList lines = logText().split('\n');
    // The log ends in a newline, so splitting leaves an empty last element; for an empty log it is
    // the only element, which gives no lines.
    lines.removeLast();
    for (QString &line : lines)
        line.remove(0, 9);
    return lines;
}

// Sends an event through the dispatcher as application code would, from this source location; the
// details end up in the dispatcher's log line.
void raise(std::uint8_t flags, const std::string &message, const std::string &details = "details")
{
    toolbox::error::notify(message, details, TOOLBOX_ERROR_HERE, flags);
}

// The type of each listed report, in report order; every report is cast to EventReport.
QStringList reportTypes()
{
    QStringList types;
    for (QObject *report : QtErrorHandling::instance().reports())
        types << qobject_cast<EventReport *>(report)->type();
    return types;
}

} // namespace

// Installs the start-up's handlers once, replaces the alert presenter and folder opener with
// recorders, and checks the log, the reports, the alerts and the loop's exit code.
class TestErrorReporting : public QObject
{
    Q_OBJECT

    QList<Alert> alerts;
    QList<QUrl> openedFolders;
    // The application's main window, which the alerts are shown over.
    std::unique_ptr<QMainWindow> window;

    // The lines of one event: the dispatcher's line, then for a shown event its message and an empty
    // line.
    static QStringList eventLines(const QString &level, const QString &fatality, const QString &message)
    {
        // Example: ("ERROR: ", "non-fatal", "Disk full") gives the dispatcher's line, then "ERROR:
        // Disk full", then "", which as a prefix matches any line.
        QStringList lines { level + "Error dispatcher got " + fatality + " event at location '" };
        if (!message.isEmpty())
            lines << level + message << "";
        return lines;
    }
    void compareLog(const QStringList &expected)
    {
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), expected.size());
        for (int index = 0; index < lines.size(); ++index)
            QVERIFY2(lines[index].startsWith(expected[index]), qPrintable(lines[index]));
    }
    void showWindow()
    {
        window = std::make_unique<QMainWindow>();
        window->show();
    }
    // Runs the event loop until it is asked to end; the code it ended with.
    static int runLoop()
    {
        // After ten seconds the loop ends with 1000, so a case waiting for the fatal exit fails
        // instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1000); });
        return QCoreApplication::exec();
    }

private slots:
    // Rows of one data-driven case share the process, so the recordings are emptied before each
    // row.
    void init()
    {
        alerts.clear();
        openedFolders.clear();
    }
    void cleanup() { window.reset(); }

    void initTestCase()
    {
        QCoreApplication::setOrganizationName("Quillmoor");
        QCoreApplication::setApplicationName("Velumo");
        // The usual log folder is taken, so the logger falls back to its safe one.
        QFile blocker(QString::fromLocal8Bit(qgetenv("TMPDIR")) + "/Velumo");
        // A file at the folder's path makes the usual folder unusable; fatalWithoutDescription
        // checks that the logger took another.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        Logger::instance().init("Velumo", "application.txt");
        // The same three handlers the start-up wires, added once for the whole process.
        toolbox::error::add_handler(logErrorEvent);
        toolbox::error::add_handler(logUserMessage);
        toolbox::error::add_handler(forwardToQtErrorHandling);
        // Alerts are recorded with their thread instead of being shown; each is expected to come
        // without informative text.
        setCriticalAlertPresenter([this](const QString &text, const QString &informative) {
            QCOMPARE(informative, QString());
            alerts.append({ text, QThread::currentThread() });
        });
        setFolderOpener([this](const QUrl &folder) { openedFolders.append(folder); });
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        window.reset();
    }

    void nonFatalEvents_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shown");

        // The shown rows set 1 and the warning rows set 8; 9 combines the two.
        QTest::newRow("plain") << 0 << true << eventLines("ERROR: ", "non-fatal", "") << "Error" << false;
        QTest::newRow("warning") << 8 << true << eventLines("WARNING: ", "non-fatal", "") << "Warning"
                                 << false;
        QTest::newRow("shown") << 1 << true << eventLines("ERROR: ", "non-fatal", "Disk full") << "Error"
                               << true;
        QTest::newRow("shown warning")
                << 9 << true << eventLines("WARNING: ", "non-fatal", "Disk full") << "Warning" << true;
        // The show flag alone is not enough: without a window the event is logged and listed, but
        // no alert appears.
        QTest::newRow("shown without a window")
                << 1 << false << eventLines("ERROR: ", "non-fatal", "Disk full") << "Error" << false;
    }
    void nonFatalEvents()
    {
        QFETCH(int, flags);
        QFETCH(bool, withWindow);
        QFETCH(QStringList, lines);
        QFETCH(QString, type);
        QFETCH(bool, shown);
        if (withWindow)
            showWindow();
        QtErrorHandling::instance().clear();
        const QString before = logText();
        QSignalSpy error(&QtErrorHandling::instance(), &QtErrorHandling::error);

        raise(std::uint8_t(flags), "Disk full", "no space left");

        // Counted right after raise, without waiting: an event raised on the GUI thread is handled
        // there at once, while its alert is only queued.
        QCOMPARE(error.count(), 1);
        QCOMPARE(reportTypes(), QStringList { type });
        auto *report = qobject_cast<EventReport *>(QtErrorHandling::instance().reports().first());
        QCOMPARE(report->message(), QString("Disk full"));
        // Polling, because the alert is queued and shown later.
        QTRY_COMPARE(alerts.size(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(alerts.first().text, QString("Disk full"));
        QVERIFY(logText().startsWith(before));
        // Each earlier line ended in a newline, so that many lines are skipped.
        const QStringList newLines = logLines().mid(before.count('\n'));
        QCOMPARE(newLines.size(), lines.size());
        for (int index = 0; index < lines.size(); ++index)
            QVERIFY2(newLines[index].startsWith(lines[index]), qPrintable(newLines[index]));
        QVERIFY(newLines.first().endsWith("' message = no space left"));
        QVERIFY(openedFolders.isEmpty());
    }

    void fatalWithoutDescription()
    {
        showWindow();
        // A zero timer raises the event once exec() is running, so the fatal handling can end that
        // loop.
        QTimer::singleShot(0, [] { raise(toolbox::error::fatal, "hidden from the user"); });
        const int code = runLoop();

        QCOMPARE(code, -1);
        QCOMPARE(alerts.size(), 1);
        // Without the show flag, the message stays out of the alert and the description is empty.
        QCOMPARE(alerts.first().text, fatalHead + "" + fatalTail);
        QCOMPARE(openedFolders,
                 QList<QUrl> { QUrl::fromLocalFile(QString::fromStdString(Logger::instance().folder())) });
        QVERIFY(Logger::instance().folder().find("/Velumo-") != std::string::npos);
        QCOMPARE(reportTypes(), QStringList { "Fatal Error" });
        // No message line in the log either, because the event was not shown.
        compareLog(eventLines("ERROR: ", "fatal", ""));
    }

    // Two fatal events looked at together: one alert with the first shown one's message; nothing is
    // shown after that, but events are still logged and listed.
    void fatalBatchThenNothingShown()
    {
        showWindow();
        // Both events are raised off the GUI thread and joined before the loop runs, so they wait
        // together and are looked at as one batch.
        std::thread([] {
            raise(toolbox::error::fatal, "first");
            raise(toolbox::error::fatal | toolbox::error::show, "connect_server:Can't connect to socket");
        }).join();
        const int code = runLoop();

        QCOMPARE(code, -1);
        QCOMPARE(alerts.size(), 1);
        // Only the second event carries show, so its message becomes the description.
        QCOMPARE(alerts.first().text,
                 fatalHead + "\nError description:\nconnect_server:Can't connect to socket\n" + fatalTail);
        QCOMPARE(openedFolders.size(), 1);

        // Raised on the GUI thread after the fatal batch: it is still logged and listed, but never
        // shown.
        raise(toolbox::error::show, "after the end");
        // Gives a queued alert time to appear, so an unchanged count means something.
        QTest::qWait(50);
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(reportTypes(), QStringList({ "Fatal Error", "Fatal Error", "Error" }));
        QVERIFY(logText().contains("ERROR: after the end\n"));
    }

    void fatalWithoutWindowShowsNothing()
    {
        // Without a window the loop still ends with -1, but no alert is shown and no folder is
        // opened; the shown message is still logged.
        QTimer::singleShot(0, [] { raise(toolbox::error::fatal | toolbox::error::show, "no window"); });
        QCOMPARE(runLoop(), -1);
        QVERIFY(alerts.isEmpty());
        QVERIFY(openedFolders.isEmpty());
        compareLog(eventLines("ERROR: ", "fatal", "no window"));
    }

    void eventFromAnotherThreadIsHandledOnTheGuiThread()
    {
        showWindow();
        QThread *raisingThread = nullptr;
        std::thread([&raisingThread] {
            raisingThread = QThread::currentThread();
            raise(toolbox::error::show, "from a worker");
        }).join();
        // Nothing is listed yet: the event waits under the mutex until the GUI thread looks at it.
        QVERIFY(QtErrorHandling::instance().reports().isEmpty());
        // This is the process's first event, and it came from a worker thread, yet the instance
        // lives on the GUI thread.
        QCOMPARE(QtErrorHandling::instance().thread(), QCoreApplication::instance()->thread());

        QTRY_COMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().text, QString("from a worker"));
        QCOMPARE(alerts.first().thread, QCoreApplication::instance()->thread());
        QVERIFY(raisingThread != QCoreApplication::instance()->thread());
        QCOMPARE(QtErrorHandling::instance().reports().size(), 1);
        QCOMPARE(QtErrorHandling::instance().reports().first()->thread(),
                 QCoreApplication::instance()->thread());
    }

    void qtMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        // An empty line means nothing is expected in the log, since debug messages go to no sink.
        QTest::newRow("debug") << int(QtDebugMsg) << "";
        QTest::newRow("info") << int(QtInfoMsg) << "INFORMATION: a message";
        QTest::newRow("warning") << int(QtWarningMsg) << "WARNING: a message";
        QTest::newRow("critical") << int(QtCriticalMsg) << "ERROR: a message";
    }
    void qtMessages()
    {
        QFETCH(int, type);
        QFETCH(QString, line);
        qInstallMessageHandler(qtMessageHandler);
        // Counted before logging, so only this row's lines are compared.
        const int before = logLines().size();
        if (type == QtInfoMsg)
            qInfo("a message");
        else if (type == QtWarningMsg)
            qWarning("a message");
        else if (type == QtCriticalMsg)
            qCritical("a message");
        else
            qDebug("a message");
        const QStringList lines = logLines().mid(before);
        QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList { line });
    }

    void reportsAreCountedAndCleared()
    {
        QtErrorHandling &handling = QtErrorHandling::instance();
        // Gives the list a report for clear() to remove, before the spies start counting.
        raise(0, "one");
        QSignalSpy reports(&handling, &QtErrorHandling::reportsChanged);
        QSignalSpy checked(&handling, &QtErrorHandling::checkedReportsCountChanged);
        handling.setProperty("checkedReportsCount", 1);
        // Setting the same value again emits nothing, so the count stays at 1.
        handling.setProperty("checkedReportsCount", 1);
        QCOMPARE(checked.count(), 1);
        // clear() signals each change once: the list is emptied and the count is reset to 0.
        handling.clear();
        QCOMPARE(handling.reports().size(), 0);
        QCOMPARE(handling.checkedReportsCount(), 0);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(checked.count(), 2);
    }
};

QTEST_MAIN(TestErrorReporting)
#include "tst_errorreporting.moc"
