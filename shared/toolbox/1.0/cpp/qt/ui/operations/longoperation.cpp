/*
 * Runs the functor once on Qt's global thread pool and keeps its title, progress, cancel flag and
 * result readable from any thread. start() queues run(), which times the work, stores the returned
 * or failure result and emits finished(). Every setter stops changing state once a result is
 * stored, and signals are emitted only after the mutex is released.
 */
#include "toolbox/qt/ui/operations/longoperation.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace toolbox::qt::ui {

LongOperation::LongOperation(Functor functor, const QString &title, bool continuous)
    : m_title(title), m_continuous(continuous), m_functor(std::move(functor))
{ }

LongOperation::~LongOperation()
{
    // Waits for a started task before the object goes, since run() uses this. destroying() then
    // lets an OperationManager drop it from its list.
    cancelAndWait();
    emit destroying();
}

QString LongOperation::title() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_title;
}

double LongOperation::timeToComplete() const
{
    const double done = m_progress;
    // NaN fails this comparison, so NaN progress yields a NaN estimate below.
    if (done <= 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_timer.isValid())
        return -1;
    // Elapsed time is scaled by the share still to do: at 0.25 done after 20 ms, (4 - 1) * 20 = 60
    // ms remain.
    return (1 / done - 1) * double(m_timer.elapsed());
}

OperationResult *LongOperation::result() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_result.get();
}

bool LongOperation::isFinished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_result != nullptr;
}

void LongOperation::setTitle(const QString &title)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_result || m_title == title)
            return;
        m_title = title;
    }
    emit titleChanged();
}

void LongOperation::setContinuous(bool continuous)
{
    if (isFinished() || m_continuous.exchange(continuous) == continuous)
        return;
    emit continuousChanged();
}

void LongOperation::setProgress(double progress)
{
    // Clamping comes first, so a value clamped to the one held emits nothing, such as 7 when 1 is
    // held. NaN is kept and, unequal to itself, emits on every call.
    if (!std::isnan(progress))
        progress = std::clamp(progress, 0.0, 1.0);
    if (isFinished())
        return;
    const double previous = m_progress.exchange(progress);
    if (previous == progress)
        return;
    emit progressChanged();
    emit timeToCompleteChanged();
}

void LongOperation::setResult(std::shared_ptr<OperationResult> result)
{
    if (!result)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_result)
            return;
        m_result = std::move(result);
    }
    emit resultChanged();
}

void LongOperation::start()
{
    // The exchange makes a second start() a no-op, so the functor runs at most once.
    if (m_started.exchange(true))
        return;
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), [this] { run(); });
}

void LongOperation::cancel(bool sync)
{
    if (isFinished())
        return;
    raiseCancelFlag();
    if (sync)
        m_future.waitForFinished();
}

void LongOperation::cancelAndWait()
{
    if (!m_started)
        return;
    if (!isFinished())
        raiseCancelFlag();
    m_future.waitForFinished();
}

void LongOperation::raiseCancelFlag()
{
    // Only the first raise emits, however often cancel() is called.
    if (!m_canceled.exchange(true))
        emit canceledChanged();
}

std::shared_ptr<OperationResult> LongOperation::failure(const QString &description) const
{
    const QString title = this->title();
    logstream(Logger::instance(), LogLevel::Warning, LogSink::Both)
            << "Long operation \"" << title << "\" failed: " << description;
    return std::make_shared<OperationResult>(0, title, description, QString());
}

// The task on the pool thread. A functor that throws ends the operation with a failed result, so
// that waiting threads and QML see it finish instead of running forever.
void LongOperation::run()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Started under the mutex because timeToComplete() reads the timer from other threads.
        m_timer.start();
    }
    std::shared_ptr<OperationResult> returned;
    try {
        returned = m_functor(this);
    } catch (const std::exception &e) {
        returned = failure(QString::fromUtf8(e.what()));
    } catch (...) {
        returned = failure(QStringLiteral("The operation failed with an unknown error."));
    }
    // A null return leaves the operation unfinished unless the functor stored a result itself.
    // finished() is emitted either way.
    setResult(std::move(returned));
    emit finished();
    // Releases whatever the functor captured once it has run.
    m_functor = nullptr;
}

} // namespace toolbox::qt::ui
