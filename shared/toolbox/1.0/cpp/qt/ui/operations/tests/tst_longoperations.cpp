/*
 * Tests LongOperation and OperationManager with real pool threads. It covers clamping and change
 * signals, the time estimate, freezing once finished, single runs, thrown errors, cancelling,
 * destruction while a functor still works, concurrent setters and readers, and the manager's list
 * and teardown. Functors block on atomic flags through waitFor, and every wait is bounded by
 * generousMs so a fault fails rather than hangs.
 */
#include "toolbox/qt/ui/operations/operationmanager.h"

#include <QQmlEngine>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

using namespace toolbox::qt::ui;

namespace {

// Sixty seconds, used by every bounded wait here.
constexpr int generousMs = 60000;

// Waits, on the pool thread, until the flag rises or the operation is cancelled; bounded so that a
// fault ends the test instead of hanging it.
bool waitFor(const std::atomic<bool> &flag, LongOperation *operation = nullptr)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(generousMs);
    // With an operation given, its cancel flag also ends the wait; this is how functors below wait
    // to be cancelled.
    while (!flag && !(operation && operation->canceled())) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Counts finished() from whatever thread emits it.
struct FinishCounter
{
    explicit FinishCounter(LongOperation *operation)
    {
        // There is no context object, so the lambda runs on the thread emitting finished(), a pool
        // thread; hence the atomic count.
        QObject::connect(operation, &LongOperation::finished, [this] { ++count; });
    }
    std::atomic<int> count { 0 };
};

} // namespace

class LongOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void progressIsClamped_data();
    void progressIsClamped();
    void timeToComplete();
    void nothingChangesOnceFinished();
    void runsOnceAndTheFirstResultWins();
    void throwingFunctorFails_data();
    void throwingFunctorFails();
    void cancel();
    void destructorWaitsForAFunctorStillAtWork();
    void settersRaceWithReaders();
    void managerListsUnfinishedOperations();
    void destroyingTheManagerWhileOperationsRun();
};

void LongOperationsTest::progressIsClamped_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("emits");

    const double nan = std::nan("");
    QTest::newRow("inside") << 0.0 << 0.5 << 0.5 << true;
    QTest::newRow("above 1") << 0.0 << 1.5 << 1.0 << true;
    QTest::newRow("below 0") << 0.5 << -0.2 << 0.0 << true;
    QTest::newRow("the value held") << 0.5 << 0.5 << 0.5 << false;
    // 7 clamps to 1, the value already held, so no signal.
    QTest::newRow("clamped to the value held") << 1.0 << 7.0 << 1.0 << false;
    QTest::newRow("NaN") << 0.5 << nan << nan << true;
    // NaN never equals the NaN held, so setting it again still emits.
    QTest::newRow("NaN again") << nan << nan << nan << true;
}

void LongOperationsTest::progressIsClamped()
{
    QFETCH(double, before);
    QFETCH(double, value);
    QFETCH(double, stored);
    QFETCH(bool, emits);

    // A null functor does no harm while the operation is never started; the setters are called
    // from this thread.
    LongOperation operation(nullptr, "copy", false);
    operation.setProgress(before);
    QSignalSpy progress(&operation, &LongOperation::progressChanged);
    QSignalSpy estimate(&operation, &LongOperation::timeToCompleteChanged);
    operation.setProgress(value);

    QVERIFY(operation.progress() == stored || (std::isnan(stored) && std::isnan(operation.progress())));
    QCOMPARE(progress.count(), emits ? 1 : 0);
    QCOMPARE(estimate.count(), emits ? 1 : 0);
}

void LongOperationsTest::timeToComplete()
{
    LongOperation idle(nullptr, "idle", false);
    QCOMPARE(idle.timeToComplete(), -1.0);
    idle.setProgress(0.5);
    // The timer only starts in run(), so progress alone gives no estimate.
    QCOMPARE(idle.timeToComplete(), -1.0); // never started: nothing to estimate from

    std::atomic<bool> measured { false };
    double lowest = 0, estimate = 0, nanEstimate = 0;
    QElapsedTimer outer;
    outer.start();
    LongOperation operation(
            [&](LongOperation *self) {
                QElapsedTimer inner;
                inner.start();
                self->setProgress(0.25);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // At progress 0.25 the estimate is 3 times the operation's elapsed time. The
                // operation's timer started before inner, so 3 * inner is a lower bound.
                lowest = 3 * double(inner.elapsed());
                estimate = self->timeToComplete();
                self->setProgress(std::nan(""));
                // NaN progress passes the zero check and gives a NaN estimate.
                nanEstimate = self->timeToComplete();
                measured = true;
                return std::make_shared<OperationResult>();
            },
            "estimate", false);
    QCOMPARE(operation.timeToComplete(), -1.0);
    operation.start();
    QTRY_VERIFY_WITH_TIMEOUT(measured, generousMs);
    // outer started before the operation's timer, so 3 times its elapsed time bounds the estimate
    // from above.
    const double highest = 3 * double(outer.elapsed());

    QVERIFY2(estimate >= lowest && estimate <= highest,
             qPrintable(QString("%1 not in [%2, %3]").arg(estimate).arg(lowest).arg(highest)));
    QVERIFY(std::isnan(nanEstimate));
}

void LongOperationsTest::nothingChangesOnceFinished()
{
    LongOperation operation(nullptr, "done", false);
    const auto result = std::make_shared<OperationResult>();
    // Storing a result on an operation never started is enough to finish it.
    operation.setResult(result);
    QVERIFY(operation.isFinished());

    QSignalSpy title(&operation, &LongOperation::titleChanged);
    QSignalSpy continuous(&operation, &LongOperation::continuousChanged);
    QSignalSpy progress(&operation, &LongOperation::progressChanged);
    QSignalSpy results(&operation, &LongOperation::resultChanged);
    QSignalSpy canceled(&operation, &LongOperation::canceledChanged);
    operation.setTitle("other");
    operation.setContinuous(true);
    operation.setProgress(0.5);
    operation.setResult(std::make_shared<OperationResult>(3, "late", "", ""));
    // cancel() also returns early once finished, so the flag and its signal stay off.
    operation.cancel();

    QCOMPARE(operation.title(), QString("done"));
    QCOMPARE(operation.continuous(), false);
    QCOMPARE(operation.progress(), 0.0);
    QCOMPARE(operation.result(), result.get());
    QCOMPARE(operation.canceled(), false);
    QCOMPARE(title.count() + continuous.count() + progress.count() + results.count() + canceled.count(), 0);
}

void LongOperationsTest::runsOnceAndTheFirstResultWins()
{
    std::atomic<int> calls { 0 };
    const auto first = std::make_shared<OperationResult>(1, "first", "", "");
    LongOperation operation(
            [&](LongOperation *self) {
                ++calls;
                // Stored first, so the result the functor returns is dropped.
                self->setResult(first);
                return std::make_shared<OperationResult>(2, "second", "", "");
            },
            "twice", false);
    FinishCounter finished(&operation);
    QVERIFY(!operation.isStarted());
    operation.start();
    // The second start() is ignored.
    operation.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count.load(), 1, generousMs);

    QCOMPARE(calls.load(), 1);
    QCOMPARE(operation.result(), first.get());
    QVERIFY(operation.isStarted() && operation.isFinished() && !operation.isRunning());
}

void LongOperationsTest::throwingFunctorFails_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("description");
    QTest::newRow("runtime error") << 0 << "disk full";
    QTest::newRow("not an std::exception") << 1 << "The operation failed with an unknown error.";
    // An empty functor throws when called; the expected description is that exception's what()
    // text.
    QTest::newRow("empty functor") << 2 << "bad_function_call";
}

void LongOperationsTest::throwingFunctorFails()
{
    QFETCH(int, kind);
    QFETCH(QString, description);

    LongOperation::Functor functor;
    if (kind == 0)
        functor = [](LongOperation *) -> std::shared_ptr<OperationResult> {
            throw std::runtime_error("disk full");
        };
    else if (kind == 1)
        functor = [](LongOperation *) -> std::shared_ptr<OperationResult> { throw 42; };
    LongOperation operation(functor, "export", false);
    FinishCounter finished(&operation);
    operation.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count.load(), 1, generousMs);
    operation.cancel(true);

    QVERIFY(operation.isFinished());
    QVERIFY(!operation.result()->ok());
    // A failure result carries the operation's title, with the description taken from the
    // exception or the fixed text for a non-standard throw.
    QCOMPARE(operation.result()->title(), QString("export"));
    QCOMPARE(operation.result()->description(), description);
}

void LongOperationsTest::cancel()
{
    std::atomic<bool> entered { false }, returned { false };
    LongOperation operation(
            [&](LongOperation *self) {
                entered = true;
                // Blocks until cancel() raises the flag; returned is still false, so only the flag
                // can end it.
                waitFor(returned, self);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                returned = true;
                return std::shared_ptr<OperationResult>();
            },
            "wait", true);
    QSignalSpy canceled(&operation, &LongOperation::canceledChanged);
    operation.start();
    QTRY_VERIFY_WITH_TIMEOUT(entered, generousMs);

    operation.cancel();
    // The repeated cancel raises nothing new: one canceledChanged in all.
    operation.cancel();
    QCOMPARE(canceled.count(), 1);
    QVERIFY(operation.canceled());

    // With sync it waits for the functor, so returned is set by the time it comes back.
    operation.cancel(true);
    QVERIFY(returned);
    // No result: the task ended, yet the operation never finished.
    QVERIFY(operation.isRunning());
}

void LongOperationsTest::destructorWaitsForAFunctorStillAtWork()
{
    std::atomic<bool> release { false }, returned { false };
    auto *operation = new LongOperation(
            [&](LongOperation *self) {
                // The result is stored before the work ends, so the operation counts as finished
                // while the functor still runs.
                self->setResult(std::make_shared<OperationResult>());
                waitFor(release);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                self->setProgress(0.5); // still the live operation
                returned = true;
                return std::shared_ptr<OperationResult>();
            },
            "late", false);
    operation->start();
    QTRY_VERIFY_WITH_TIMEOUT(operation->isFinished(), generousMs);
    release = true;
    // The destructor still waits because the task started, so the late setProgress runs on a live
    // object.
    delete operation;
    QVERIFY(returned);
}

void LongOperationsTest::settersRaceWithReaders()
{
    constexpr int count = 16;
    std::vector<std::unique_ptr<LongOperation>> operations;
    for (int i = 0; i < count; ++i) {
        operations.push_back(std::make_unique<LongOperation>(
                [](LongOperation *self) {
                    // Steps up to 2000 give progress up to 2, which setProgress clamps to 1. The
                    // loop ends early when cancelled.
                    for (int step = 0; step <= 2000 && !self->canceled(); ++step) {
                        self->setProgress(step / 1000.0);
                        self->setTitle(QString("step %1").arg(step));
                        self->setContinuous(step % 2 == 0);
                    }
                    return std::make_shared<OperationResult>();
                },
                "race", false));
        operations.back()->start();
    }
    for (int round = 0; round < 200; ++round) {
        for (const auto &operation : operations) {
            // Readers on this thread run against the setters on pool threads; the clamp keeps
            // every read inside [0, 1].
            QVERIFY(operation->progress() >= 0 && operation->progress() <= 1);
            const QString title = operation->title();
            QVERIFY2(title.startsWith("step") || title == "race", qPrintable(title));
            operation->timeToComplete();
            operation->result();
        }
    }
    for (auto &operation : operations)
        operation->cancel(true);
    for (const auto &operation : operations)
        QVERIFY(!operation->isRunning());
}

void LongOperationsTest::managerListsUnfinishedOperations()
{
    OperationManager manager;
    std::atomic<bool> release { false };
    LongOperation *waiting = manager.createOperation(
            [&](LongOperation *) {
                waitFor(release);
                return std::make_shared<OperationResult>();
            },
            "waiting", false);
    // Never started, so it stays in the list as not running.
    LongOperation *idle = manager.createOperation(nullptr, "idle", false);
    QCOMPARE(QQmlEngine::objectOwnership(waiting), QQmlEngine::JavaScriptOwnership);

    waiting->start();
    // Snapshot order follows creation order.
    QList<OperationInfo> infos = manager.snapshot();
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos[0].title, QString("waiting"));
    QVERIFY(infos[0].running);
    QCOMPARE(infos[1].operation.data(), idle);
    QVERIFY(!infos[1].running);

    // Deleting emits destroying(), which removes it from the list on this thread.
    delete idle;
    QCOMPARE(manager.snapshot().size(), 1);
    FinishCounter finished(waiting);
    release = true;
    QTRY_COMPARE_WITH_TIMEOUT(finished.count.load(), 1, generousMs);
    // The manager's removal, connected before the counter, ran on the pool thread before the count
    // rose.
    QVERIFY(manager.snapshot().isEmpty());
    // JavaScript ownership without a QML engine leaves deletion to the test.
    delete waiting;
}

void LongOperationsTest::destroyingTheManagerWhileOperationsRun()
{
    constexpr int count = 40;
    std::atomic<int> returned { 0 };
    std::vector<std::unique_ptr<LongOperation>> operations;
    auto manager = std::make_unique<OperationManager>();
    for (int i = 0; i < count; ++i) {
        // Half wait to be cancelled; half finish at once and race the manager's end for its lock.
        const bool quick = i % 2 == 0;
        operations.emplace_back(manager->createOperation(
                [&returned, quick](LongOperation *self) {
                    // The temporary flag never rises, so these functors end only when cancelled.
                    if (!quick)
                        waitFor(std::atomic<bool> { false }, self);
                    ++returned;
                    return std::make_shared<OperationResult>();
                },
                QString::number(i), false));
        operations.back()->start();
    }
    // One never started: the manager's end raises its flag all the same.
    const std::unique_ptr<LongOperation> idle(manager->createOperation(nullptr, "idle", false));
    // Cancels every listed operation and waits for each started one, while the quick ones may be
    // leaving the list on their pool threads.
    manager.reset();
    // The manager's cancel() raised the flag, although cancelAndWait() does nothing for an
    // operation not started.
    QVERIFY(idle->canceled());
    // Every functor has returned before reset() came back.
    QCOMPARE(returned.load(), count);
    for (const auto &operation : operations)
        QVERIFY(operation->isFinished());
    // The operations outlive the manager and are deleted only here.
    operations.clear();
}

QTEST_GUILESS_MAIN(LongOperationsTest)
#include "tst_longoperations.moc"
