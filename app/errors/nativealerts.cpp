/*
 * Each call first tries its file-level replacement function and falls back to the desktop
 * otherwise. An empty std::function tests false, so setting one restores the fallback.
 */
#include "errors/nativealerts.h"

#include "vistrel/nativealert.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

CriticalAlertPresenter alertPresenter;
FolderOpener folderOpener;

} // namespace

void showCriticalAlert(const QString &text, const QString &informative, QWidget *)
{
    if (alertPresenter) {
        alertPresenter(text, informative);
        return;
    }
    // No parent window and an empty completion.
    NativeAlert::show(NativeAlert::Style::Critical, text, informative, nullptr, nullptr, [] {});
}

void openFolderInFileManager(const QUrl &folder)
{
    if (folderOpener)
        folderOpener(folder);
    else
        QDesktopServices::openUrl(folder);
}

void setCriticalAlertPresenter(CriticalAlertPresenter presenter)
{
    alertPresenter = std::move(presenter);
}

void setFolderOpener(FolderOpener opener)
{
    folderOpener = std::move(opener);
}
