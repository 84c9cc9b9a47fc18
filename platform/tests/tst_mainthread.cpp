/*
 * Tests MainThread, a task queue run on the thread it has adopted, together with ModalLoop, which
 * serves that queue until it is stopped. initTestCase adopts the test thread before any test, and
 * every later test depends on that. The tests cover runSync hops from workers, stopping before or
 * during run, refusal of a foreign thread, nested loops, release of a task's captured state and
 * exceptions carried back to the caller. State set on the singleton, such as the task observer, is
 * reset by the test that sets it.
 */
#include "platform/mainthread.h"
#include "platform/modalloop.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

using platform::MainThread;
using platform::ModalLoop;

class TestMainThread : public QObject
{
    Q_OBJECT
private slots:
    // Must run first: isMainThread and running runSync directly both depend on which thread was
    // adopted.
    void initTestCase() { MainThread::instance().adoptCurrentThread(); }

    void syncHopRunsOnMainThreadWhileLoopRuns()
    {
        ModalLoop loop;
        std::vector<int> order;
        bool hopsOnMain = true;
        int observed = 0;
        // The observer counts each task run on the main thread: three hops plus the stop hop makes
        // 4.
        MainThread::instance().setTaskObserver([&] { ++observed; });
        std::thread worker([&] {
            for (int i = 0; i < 3; ++i)
                MainThread::instance().runSync([&, i] {
                    hopsOnMain = hopsOnMain && MainThread::instance().isMainThread();
                    order.push_back(i);
                });
            hopsOnMain = hopsOnMain && !MainThread::instance().isMainThread();
            // The stop is itself a hop, so loop.run returns only after the worker's earlier hops
            // have run.
            MainThread::instance().runSync([&] { loop.stop(); });
        });
        loop.run();
        worker.join();
        // Cleared so that later tests do not call into this test's destroyed counter.
        MainThread::instance().setTaskObserver(nullptr);
        QVERIFY(hopsOnMain);
        QCOMPARE(order, std::vector<int>({ 0, 1, 2 }));
        QCOMPARE(observed, 4);
    }

    void stopBeforeRunReturnsAtOnce()
    {
        ModalLoop loop;
        // stop before run, given twice, leaves the loop stopped, so run returns at once.
        loop.stop();
        loop.stop();
        loop.run();
        QVERIFY(loop.isStopped());
    }

    void loopRefusesAnotherThread()
    {
        ModalLoop loop;
        bool refused = false;
        // run on a thread other than the adopted one throws std::logic_error.
        std::thread([&] {
            try {
                loop.run();
            } catch (const std::logic_error &) {
                refused = true;
            }
        }).join();
        QVERIFY(refused);
    }

    void stopFromWorkerEndsLoopAndLeavesLaterWorkQueued()
    {
        ModalLoop loop;
        std::atomic<bool> later { false };
        std::thread worker([&] { loop.stop(); });
        // A stop from a worker ends this loop without needing a queued task.
        loop.run();
        worker.join();
        MainThread::instance().runAsync([&] { later = true; });
        // runAsync only queues the task, and no loop is running to serve it.
        QVERIFY(!later);
        ModalLoop next;
        // Queued after the first task, so by the time next.run returns the earlier task has run.
        MainThread::instance().runAsync([&] { next.stop(); });
        next.run();
        QVERIFY(later);
    }

    void nestedLoopServesTheQueue()
    {
        ModalLoop outer;
        ModalLoop inner;
        int step = 0;
        // A task on the main thread runs an inner loop, which must serve the worker's hop while
        // the outer loop's task is still running. step becomes -1 if the hop had not run before
        // inner.stop.
        MainThread::instance().runAsync([&] {
            std::thread([&] {
                MainThread::instance().runSync([&] { step = 1; });
                inner.stop();
            }).detach();
            inner.run();
            step = step == 1 ? 2 : -1;
            outer.stop();
        });
        outer.run();
        QCOMPARE(step, 2);
    }

    // A task's captured state may reach the queue when it is released, here by waking the loop.
    void taskStateIsReleasedOutsideTheQueue()
    {
        struct WakesTheQueue
        {
            // The destructor calls into the queue, so it shows whether the queue can take such a
            // call while releasing a finished task.
            ~WakesTheQueue() { MainThread::instance().wake(); }
        };
        const auto finished = std::make_shared<std::atomic<bool>>(false);
        // A watchdog waits up to 1000 × 10 ms, about ten seconds, then aborts the run, because a
        // deadlocked main thread could not report a failure. finished is shared so the detached
        // thread never reads freed memory.
        std::thread([finished] {
            for (int i = 0; i < 1000 && !*finished; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!*finished)
                qFatal("the main-thread queue deadlocked on a task's state");
        }).detach();
        ModalLoop loop;
        // The lambda holds the only reference to WakesTheQueue, so the object is destroyed when
        // the queue releases the task after running it.
        MainThread::instance().runAsync([state = std::make_shared<WakesTheQueue>()] {});
        MainThread::instance().runAsync([&loop] { loop.stop(); });
        loop.run();
        *finished = true;
    }

    void exceptionOfSyncHopReachesTheCaller_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("thrown") << false;
        // Calling an empty std::function throws std::bad_function_call, which must reach the
        // worker just as the task's own exception does.
        QTest::newRow("empty callable") << true;
    }
    void exceptionOfSyncHopReachesTheCaller()
    {
        QFETCH(bool, empty);
        ModalLoop loop;
        QString caught;
        std::thread worker([&] {
            try {
                if (empty)
                    MainThread::instance().runSync(std::function<void()>());
                else
                    MainThread::instance().runSync([] { throw std::runtime_error("handler failed"); });
            } catch (const std::bad_function_call &) {
                caught = "bad call";
            } catch (const std::runtime_error &e) {
                caught = e.what();
            }
            // Stopped after the try block whatever happened, so loop.run always returns and the
            // comparison reports the result.
            loop.stop();
        });
        loop.run();
        worker.join();
        QCOMPARE(caught, QString(empty ? "bad call" : "handler failed"));
    }

    void syncOnMainThreadRunsAtOnce()
    {
        bool ran = false;
        // No loop is running here, so the task must run directly on the calling main thread;
        // queuing it would never run it.
        MainThread::instance().runSync([&] { ran = true; });
        QVERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(TestMainThread)
#include "tst_mainthread.moc"
