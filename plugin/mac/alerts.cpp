/*
 * Shows a modal one-button alert through the platform's alert call, critical or informational by
 * the function chosen.
 */
#include "plugin/mac/alerts.h"

#include "platform/alert.h"

namespace plugin {

void ShowAlert(const std::string &title, const std::string &text)
{
    platform::showAlert({ platform::Alert::Critical, title, text });
}

void ShowInfoAlert(const std::string &title, const std::string &text)
{
    platform::showAlert({ platform::Alert::Informational, title, text });
}

} // namespace plugin
