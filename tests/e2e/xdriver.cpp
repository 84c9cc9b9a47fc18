/*
 * Implements XDriver by running xdotool, ImageMagick's import and tesseract as child processes
 * through run(), which optionally feeds stdin, bounds each call by its own time-out and counts a
 * call as done only on a normal exit with code 0. Window ids come back from xdotool as decimal
 * text and are handed as strings to every later call, so a window is found first, then focused,
 * typed into, clicked or pictured. requestClose alone talks to the X server directly, through xcb.
 * waitForWindowGone polls with its own probe, because there a failing xdotool call is the awaited
 * outcome and must not warn.
 */
#include "xdriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstring>
#include <xcb/xcb.h>

QByteArray XDriver::run(const QStringList &arguments, int seconds, bool *ok, const QByteArray &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(arguments.front(), arguments.mid(1));
    const bool started = process.waitForStarted();
    if (started) {
        // Closing the write channel gives the program end of input; tesseract reading "stdin"
        // would otherwise wait until the time-out.
        process.write(input);
        process.closeWriteChannel();
    }
    const bool finished = started && process.waitForFinished(seconds * 1000);
    // An overrun process is killed and reaped, so no helper outlives its call.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Standard error is read only on failure, to say why in the test log; standard output is
    // returned either way.
    if (!*ok)
        qWarning("%s failed: %s", qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

QString XDriver::waitForWindow(const QString &title, int seconds)
{
    bool ok = false;
    // The anchored, escaped pattern matches the whole title only, so "Velumo Plugin" never matches
    // a longer title; --sync makes xdotool wait for a match, bounded by the time-out.
    const QByteArray found = run({ "xdotool", "search", "--sync", "--onlyvisible", "--name",
                                   "^" + QRegularExpression::escape(title) + "$" },
                                 seconds, &ok);
    // With several matching windows the first id listed is taken.
    return ok ? QString::fromLatin1(found).split('\n').first().trimmed() : QString();
}

QString XDriver::waitForFocusedWindow(const QString &title)
{
    const QString window = waitForWindow(title);
    return !window.isEmpty() && focus(window) ? window : QString();
}

bool XDriver::focus(const QString &window)
{
    bool ok = false;
    run({ "xdotool", "windowfocus", "--sync", window }, 30, &ok);
    return ok;
}

bool XDriver::type(const QString &text)
{
    bool ok = false;
    run({ "xdotool", "type", "--delay", "30", text }, 30, &ok);
    return ok;
}

bool XDriver::keys(const QStringList &names)
{
    bool ok = false;
    run(QStringList({ "xdotool", "key", "--delay", "30" }) + names, 30, &ok);
    return ok;
}

bool XDriver::click(const QString &window, int x, int y)
{
    bool ok = false;
    run({ "xdotool", "mousemove", "--sync", "--window", window, QString::number(x), QString::number(y),
          "click", "1" },
        30, &ok);
    return ok;
}

QRect XDriver::geometry(const QString &window)
{
    bool ok = false;
    const QString shell
            = QString::fromLatin1(run({ "xdotool", "getwindowgeometry", "--shell", window }, 30, &ok));
    QRect rect;
    for (const QString &line : shell.split('\n')) {
        // The text after the first '=', so "WIDTH=640" gives "640".
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            rect.moveLeft(value.toInt());
        else if (line.startsWith("Y="))
            rect.moveTop(value.toInt());
        else if (line.startsWith("WIDTH="))
            rect.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT="))
            rect.setHeight(value.toInt());
    }
    // A failed call gives an empty rectangle even when some lines were parsed.
    return ok ? rect : QRect();
}

qint64 XDriver::pid(const QString &window)
{
    bool ok = false;
    const QByteArray pid = run({ "xdotool", "getwindowpid", window }, 30, &ok);
    // 0 stands for no process id, as callers check.
    return ok ? pid.trimmed().toLongLong() : 0;
}

QImage XDriver::grab(const QString &window)
{
    bool ok = false;
    const QByteArray png = run({ "import", "-window", window, "png:-" }, 60, &ok);
    return ok ? QImage::fromData(png, "PNG") : QImage();
}

bool XDriver::save(const QString &window, const QString &path)
{
    const QImage image = grab(window);
    return !image.isNull() && QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

int XDriver::countColour(const QImage &image, QRgb colour, QRect area)
{
    // A null area means the whole picture; any other is clipped so pixel() stays inside the image.
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

QString XDriver::read(const QString &window, int height)
{
    // Light text on the dark screens: grey, inverted and enlarged, it reads best. One thread keeps
    // the recognition quick on a busy machine.
    bool ok = false;
    // The crop keeps the top `height` rows, at full width for any window up to 4000 pixels wide;
    // +repage drops the offset the crop leaves.
    const QByteArray png = run({ "import", "-window", window, "-crop", QString("4000x%1+0+0").arg(height),
                                 "+repage", "-colorspace", "Gray", "-negate", "-resize", "300%", "png:-" },
                               60, &ok);
    if (!ok)
        return QString();
    const QByteArray text
            = run({ "env", "OMP_THREAD_LIMIT=1", "tesseract", "stdin", "stdout" }, 60, &ok, png);
    return ok ? QString::fromUtf8(text).simplified() : QString();
}

bool XDriver::waitForWindowGone(const QString &window, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QProcess probe;
        probe.start("xdotool", { "getwindowname", window });
        // getwindowname fails once the id no longer names a window; a probe that hangs or crashes
        // does not count as gone.
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() != 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool XDriver::requestClose(const QString &window)
{
    // A null display name connects to the display in DISPLAY, the one xdotool uses.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        // A failed lookup gives XCB_ATOM_NONE rather than a null dereference.
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    };
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The decimal id from xdotool becomes the X window id.
    message.window = window.toUInt();
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // A checked request waits for the server's answer: a message only flushed before the connection
    // closes can be dropped by a busy server, and the window would never hear of it.
    xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char *>(&message)));
    // Success means the server accepted the event; whether the application then closes its window
    // is not checked here.
    const bool sent = error == nullptr && !xcb_connection_has_error(connection);
    free(error);
    xcb_disconnect(connection);
    return sent;
}
