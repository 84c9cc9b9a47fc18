#pragma once

#include <functional>
#include <string>

namespace platform {

// A modal alert with one "OK" button, standing in for the desktop system's native alert. The process
// that owns the main thread decides how alerts are presented (setAlertPresenter); without a
// presenter they are written to standard error.
struct Alert
{
    enum Style { Informational = 1, Critical = 2 };
    Style style;
    std::string title; // the message text, UTF-8
    std::string text; // the informative text, UTF-8
};

// Shows the alert and returns when the user has pressed "OK". Belongs on the main thread; called
// elsewhere, it is shown there while the caller waits.
void showAlert(const Alert &alert);

// Presents an alert on the main thread and returns when it has been answered.
using AlertPresenter = std::function<void(const Alert &)>;
// Replaces the presenter (an empty one restores the default); any thread.
void setAlertPresenter(AlertPresenter presenter);

} // namespace platform
