#pragma once

#include "toolbox/qt/ui/operations/operationresult.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace toolbox::qt::ui {

// One function (the functor) run once on Qt's global thread pool, with its progress shown to QML.
// Finished exactly when a result is stored; running when started and not finished.
//
// Threads: the functor, the setters it calls and the signals they emit run on a pool thread (so
// receivers in other threads get them queued); start(), cancel() and the destructor run on the
// thread that owns the operation; the getters may run on any thread. Every shared field is atomic
// or guarded by the operation's mutex, and no signal is emitted while that mutex is held.
class LongOperation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // Whether the work has no measurable end (progress is then not meaningful).
    Q_PROPERTY(bool continuous READ continuous NOTIFY continuousChanged)
    // From 0 to 1 (NaN when the functor reports it so).
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // Estimated milliseconds left; -1 while there is no progress to estimate from.
    Q_PROPERTY(double timeToComplete READ timeToComplete NOTIFY timeToCompleteChanged)
    // Whether cancelling was asked for; the functor decides when to stop.
    Q_PROPERTY(bool canceled READ canceled NOTIFY canceledChanged)
    // The outcome; null until there is one. Owned by the operation.
    Q_PROPERTY(toolbox::qt::ui::OperationResult *result READ result NOTIFY resultChanged)

public:
    using Functor = std::function<std::shared_ptr<OperationResult>(LongOperation *)>;

    LongOperation(Functor functor, const QString &title, bool continuous);
    // Cancels an unfinished operation and, once started, always waits for its task to end.
    ~LongOperation() override;

    QString title() const;
    bool continuous() const { return m_continuous; }
    double progress() const { return m_progress; }
    double timeToComplete() const;
    bool canceled() const { return m_canceled; }
    OperationResult *result() const;

    // Setters for the functor; each does nothing once a result is stored.
    void setTitle(const QString &title);
    void setContinuous(bool continuous);
    // Clamped to [0, 1]; NaN is kept.
    void setProgress(double progress);
    // The first result wins; an empty one is ignored.
    void setResult(std::shared_ptr<OperationResult> result);

    Q_INVOKABLE void start();
    Q_INVOKABLE bool isStarted() const { return m_started; }
    Q_INVOKABLE bool isFinished() const;
    Q_INVOKABLE bool isRunning() const { return isStarted() && !isFinished(); }
    // Raises the cancel flag; with sync, also waits until the functor has returned. Nothing happens
    // once a result is stored.
    Q_INVOKABLE void cancel(bool sync = false);
    // Raises the cancel flag when there is no result yet and waits for a started task to end, result
    // or not (a functor may store its result and go on working).
    void cancelAndWait();

signals:
    void started();
    void titleChanged();
    void resultChanged();
    void progressChanged();
    void continuousChanged();
    void timeToCompleteChanged();
    void canceledChanged();
    void finished();
    void destroying();

private:
    void run();
    void raiseCancelFlag();
    // A failed result for a functor that threw, logged.
    std::shared_ptr<OperationResult> failure(const QString &description) const;

    mutable std::mutex m_mutex; // guards m_title, m_timer, m_result
    QString m_title;
    std::atomic<bool> m_continuous;
    std::atomic<double> m_progress { 0 };
    QElapsedTimer m_timer;
    std::shared_ptr<OperationResult> m_result;
    Functor m_functor; // touched by the owner before start(), then only by the task
    QFuture<void> m_future;
    std::atomic<bool> m_started { false };
    std::atomic<bool> m_canceled { false };
};

} // namespace toolbox::qt::ui
