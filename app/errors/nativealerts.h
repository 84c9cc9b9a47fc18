#pragma once

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// The desktop's alerts and file manager as the error reporting uses them. Both go through a
// replaceable function, so a test can record them instead of blocking on a modal alert or starting
// a file manager. GUI thread only.

// A critical alert with one "OK" button, application-modal; returns when it has been answered.
// The window is not used: the alert belongs to the whole application.
void showCriticalAlert(const QString &text, const QString &informative, QWidget *window);

// Opens the folder in the desktop's file manager.
void openFolderInFileManager(const QUrl &folder);

using CriticalAlertPresenter = std::function<void(const QString &text, const QString &informative)>;
using FolderOpener = std::function<void(const QUrl &folder)>;
// An empty function restores the desktop's own.
void setCriticalAlertPresenter(CriticalAlertPresenter presenter);
void setFolderOpener(FolderOpener opener);
