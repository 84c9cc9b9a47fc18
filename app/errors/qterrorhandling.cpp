/*
 * Collects error events from any thread and turns them, on the application's thread, into
 * EventReport entries for the QML and into alerts. report appends under the mutex and asks for
 * checkForReportedErrors. That slot takes the whole pending batch, adds one report per event,
 * emits error once, and alerts for each shown non-fatal event. A batch with a fatal event gives
 * one fatal alert, opens the log folder and ends the event loop with -1. After that, fatalHandled
 * stops every later alert.
 */
#include "errors/qterrorhandling.h"

#include "errors/eventreport.h"
#include "errors/nativealerts.h"
#include "settings/standardlocations.h"

#include <QApplication>
#include <QMainWindow>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// %1 takes the description block built in queueAlert, or nothing when no fatal event was meant to
// be shown.
const QString fatalText
        = QStringLiteral("A fatal error has occurred, please report it to\n" VELUMO_ERROR_REPORT_ADDRESS
                         " with attached log files.\n"
                         "We have opened system folder with logs for you.\n"
                         "%1\n"
                         "Sorry for the inconvenience.");

QString reportType(toolbox::error::flags flags)
{
    if (flags & toolbox::error::fatal)
        return QStringLiteral("Fatal Error");
    if (flags & toolbox::error::warning)
        return QStringLiteral("Warning");
    return QStringLiteral("Error");
}

// The active window comes first, then the first top-level main window. With neither, no alert can
// be shown.
QWidget *alertWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

QtErrorHandling &QtErrorHandling::instance()
{
    // Made on first call.
    static QtErrorHandling handling;
    return handling;
}

QtErrorHandling::QtErrorHandling()
{
    // Moved to the application's thread, so queued calls from report run there whichever thread
    // first asked for the instance. Without an application it stays on its creating thread.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

void QtErrorHandling::report(const toolbox::error::event &event)
{
    {
        QMutexLocker locker(&mutex);
        pending.append(event);
    }
    // Runs at once when report is called on this object's thread, and is queued otherwise.
    QMetaObject::invokeMethod(this, "checkForReportedErrors", Qt::AutoConnection);
}

void QtErrorHandling::checkForReportedErrors()
{
    QList<toolbox::error::event> events;
    {
        QMutexLocker locker(&mutex);
        // The swap empties the pending list under the lock. Events reported meanwhile wait for the
        // next call, and a call that finds the list empty returns early.
        events.swap(pending);
    }
    if (events.isEmpty())
        return;
    for (const toolbox::error::event &event : events)
        addReport(event);
    emit error();

    QList<toolbox::error::event> fatalEvents;
    for (const toolbox::error::event &event : events) {
        if (event.flags & toolbox::error::fatal)
            fatalEvents.append(event);
        else if (event.flags & toolbox::error::show)
            showError(event.message, false);
    }
    if (fatalEvents.isEmpty())
        return;
    std::string description;
    for (const toolbox::error::event &event : fatalEvents) {
        if (event.flags & toolbox::error::show) {
            description = event.message;
            break;
        }
    }
    // The loop ends once the user has read the alert, or at once when none is shown.
    if (!queueAlert(description, true))
        QCoreApplication::exit(-1);
    // Set even when no alert was queued, so later batches never alert again.
    fatalHandled = true;
}

void QtErrorHandling::showError(const std::string &text, bool fatal)
{
    queueAlert(text, fatal);
}

bool QtErrorHandling::queueAlert(const std::string &text, bool fatal)
{
    // After a fatal batch this returns false, so a later fatal batch ends the loop at once.
    if (fatalHandled)
        return false;
    QWidget *window = alertWindow();
    const QString folder = applicationLogFolder();
    QString alertText = QString::fromStdString(text);
    if (fatal) {
        const QString description
                = text.empty()
                          ? QString()
                          : QStringLiteral("\nError description:\n%1\n").arg(QString::fromStdString(text));
        alertText = fatalText.arg(description);
    }
    // Without a window nothing is shown and false is returned. The log folder is opened only when
    // an alert will follow.
    if (!window)
        return false;
    if (fatal)
        openFolderInFileManager(QUrl::fromLocalFile(folder));
    // Shown on a later turn, outside this slot. A window closed meanwhile passes as null through
    // QPointer, and the fatal exit waits until the alert has been answered.
    QTimer::singleShot(0, this, [alertText, window = QPointer<QWidget>(window), fatal] {
        showCriticalAlert(alertText, QString(), window.data());
        if (fatal)
            QCoreApplication::exit(-1);
    });
    return true;
}

void QtErrorHandling::addReport(const toolbox::error::event &event)
{
    // Owned by this object through Qt parenting.
    auto *report = new EventReport(this);
    report->setType(reportType(event.flags));
    report->setMessage(QString::fromStdString(event.message));
    reports_.append(report);
    emit reportsChanged();
}

void QtErrorHandling::setCheckedReportsCount(int count)
{
    if (count == checkedReportsCount_)
        return;
    checkedReportsCount_ = count;
    emit checkedReportsCountChanged();
}

void QtErrorHandling::clear()
{
    // Both signals are emitted even when nothing changed.
    reports_.clear();
    checkedReportsCount_ = 0;
    emit reportsChanged();
    emit checkedReportsCountChanged();
}
