#pragma once

#include <string>

namespace plugin {

// Modal alerts with one "OK" button; they return when the user has pressed it. Host's main thread.
// Title and text are UTF-8.
void ShowAlert(const std::string &title, const std::string &text);
void ShowInfoAlert(const std::string &title, const std::string &text);

} // namespace plugin
