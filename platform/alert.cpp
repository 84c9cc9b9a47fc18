/*
 * Shows alerts on the main thread through a presenter that can be replaced and is kept in a global
 * guarded by a mutex. Without a presenter, the alert is written to standard error. showAlert
 * blocks its caller until the alert has been answered.
 */
#include "platform/alert.h"

#include "platform/mainthread.h"

#include <iostream>
#include <mutex>

namespace platform {

namespace {
std::mutex gPresenterMutex;
AlertPresenter gPresenter;

void writeToStandardError(const Alert &alert)
{
    std::cerr << (alert.style == Alert::Critical ? "Alert (critical): " : "Alert: ") << alert.title << "\n"
              << alert.text << "\n[OK]" << std::endl;
}
} // namespace

void showAlert(const Alert &alert)
{
    MainThread::instance().runSync([&alert] {
        AlertPresenter presenter;
        {
            std::lock_guard<std::mutex> lock(gPresenterMutex);
            // The presenter is copied under the lock and called outside it. A modal alert
            // therefore never holds the mutex, and a presenter that calls setAlertPresenter does
            // not lock against itself.
            presenter = gPresenter;
        }
        if (presenter)
            presenter(alert);
        else
            writeToStandardError(alert);
    });
}

void setAlertPresenter(AlertPresenter presenter)
{
    std::lock_guard<std::mutex> lock(gPresenterMutex);
    gPresenter = std::move(presenter);
}

} // namespace platform
