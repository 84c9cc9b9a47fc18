#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// Drives real windows on the test's X display as a person would, with the keyboard and the mouse,
// through xdotool, and takes pictures of them with ImageMagick's import. There is no window
// manager: windows are found with `search --sync --onlyvisible` and focused with `windowfocus
// --sync`, each call under a time-out of its own. Used from one thread.
class XDriver
{
public:
    // The id of the visible window with exactly this title, once it is mapped; empty after the
    // time-out.
    QString waitForWindow(const QString &title, int seconds = 90);
    bool focus(const QString &window);
    // waitForWindow(), then focus(); empty when either fails.
    QString waitForFocusedWindow(const QString &title);
    // Types the text into the focused window, key by key.
    bool type(const QString &text);
    // Presses and releases each key in turn ("Tab", "Return", "space", "Down", ...).
    bool keys(const QStringList &names);
    // Clicks the left button at an offset from the window's top-left corner.
    bool click(const QString &window, int x, int y);
    QRect geometry(const QString &window);
    qint64 pid(const QString &window);
    QImage grab(const QString &window);
    // Saves a picture of the window as a PNG file, making its folder when needed.
    bool save(const QString &window, const QString &path);
    // The text a person reads in the window's top `height` pixels, through optical character
    // recognition (tesseract) of a picture of them, with runs of blanks and line breaks as single
    // blanks.
    QString read(const QString &window, int height);
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    bool requestClose(const QString &window);
    // Whether the window is gone (destroyed) within the time-out.
    bool waitForWindowGone(const QString &window, int seconds = 60);

    // How many pixels of the picture inside `area` (the whole picture when empty) have the colour.
    static int countColour(const QImage &image, QRgb colour, QRect area = QRect());

private:
    QByteArray run(const QStringList &arguments, int seconds, bool *ok, const QByteArray &input = {});
};
