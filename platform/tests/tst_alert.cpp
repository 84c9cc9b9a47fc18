/*
 * Shows one alert from the main thread and one from a worker thread while the main thread serves a
 * modal loop, then checks that the presenter saw both, in order, on the main thread.
 */
#include "platform/alert.h"
#include "platform/mainthread.h"
#include "platform/modalloop.h"

#include <QtTest>
#include <thread>

using platform::Alert;

class TestAlert : public QObject
{
    Q_OBJECT
private slots:
    void presenterAnswersOnMainThread()
    {
        // The test thread becomes the main thread, so loop.run() accepts it.
        platform::MainThread::instance().adoptCurrentThread();
        std::vector<Alert> shown;
        bool onMain = true;
        platform::setAlertPresenter([&](const Alert &alert) {
            onMain = onMain && platform::MainThread::instance().isMainThread();
            shown.push_back(alert);
        });
        platform::showAlert({ Alert::Informational, "Title", "Text" });
        platform::ModalLoop loop;
        std::thread worker([&] {
            platform::showAlert({ Alert::Critical, "From worker", "Line\nline" });
            loop.stop();
        });
        loop.run();
        worker.join();
        // Cleared so no later call reaches a presenter that captures this function's locals.
        platform::setAlertPresenter(nullptr);
        QVERIFY(onMain);
        QCOMPARE(int(shown.size()), 2);
        QCOMPARE(shown[0].style, Alert::Informational);
        QCOMPARE(QString::fromStdString(shown[1].title), QString("From worker"));
        QCOMPARE(shown[1].style, Alert::Critical);
    }
};

QTEST_GUILESS_MAIN(TestAlert)
#include "tst_alert.moc"
