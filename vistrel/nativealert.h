#pragma once

#include "vistrel/vistrelglobal.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

// Stands in for the desktop's native alert: a QMessageBox with one "OK" button, the information or
// critical icon, the title as its text and the text as its informative text. GUI thread only.
class VISTREL_EXPORT NativeAlert
{
public:
    enum class Style { Informational, Critical };

    // When host has a window with a native window, the alert is a sheet on it (window-modal): show()
    // returns at once and then runs after the answer, provided context still exists. Otherwise the
    // alert is application-modal: show() returns after the answer and then has run, again provided
    // context still exists.
    static void show(Style style, const QString &title, const QString &text, QWidget *host, QObject *context,
                     std::function<void()> then);
};
