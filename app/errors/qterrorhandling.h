#pragma once

#include "toolbox/error/event.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <string>

// Collects the application's error events and shows the user those meant for them: a non-fatal
// event with the show flag as a critical alert of its message; a fatal batch as one alert with the
// fatal text (after opening the log folder), after which the event loop ends with -1 and nothing
// more is shown. Nothing is shown while the application has no window.
//
// One process-wide object, made on the GUI thread at start-up (and moved there if the first event
// comes from another thread). report() may be called on any thread: events wait under the mutex
// and are looked at, and listed as EventReports, on the GUI thread.
class QtErrorHandling : public QObject
{
    Q_OBJECT
    // One report per event looked at, in report order, until clear().
    Q_PROPERTY(QList<QObject *> reports READ reports NOTIFY reportsChanged)
    // How many reports the user has seen; the application keeps it for a screen to set.
    Q_PROPERTY(int checkedReportsCount READ checkedReportsCount WRITE setCheckedReportsCount NOTIFY
                       checkedReportsCountChanged)

public:
    static QtErrorHandling &instance();

    void report(const toolbox::error::event &event);
    // Composes and shows one alert: the text itself, or the fatal text with the text as description.
    void showError(const std::string &text, bool fatal);

    QList<QObject *> reports() const { return reports_; }
    int checkedReportsCount() const { return checkedReportsCount_; }
    void setCheckedReportsCount(int count);

    // Empties the list (the reports stay alive as children) and resets the count.
    Q_INVOKABLE void clear();

signals:
    void error();
    void reportsChanged();
    void checkedReportsCountChanged();

public slots:
    void checkForReportedErrors();

private:
    QtErrorHandling();
    // Queues the alert; false when nothing is to be shown.
    bool queueAlert(const std::string &text, bool fatal);
    void addReport(const toolbox::error::event &event);

    QMutex mutex;
    QList<toolbox::error::event> pending;
    bool fatalHandled = false;
    QList<QObject *> reports_;
    int checkedReportsCount_ = 0;
};
