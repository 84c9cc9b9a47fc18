#pragma once

#include <QStringList>

// Collects every warning (and worse) printed while it exists, for tests that fail on any QML warning.
// One at a time; GUI thread only.
class WarningCatcher
{
public:
    WarningCatcher();
    ~WarningCatcher();
    WarningCatcher(const WarningCatcher &) = delete;
    WarningCatcher &operator=(const WarningCatcher &) = delete;

    QStringList warnings() const { return caught; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList caught;
    QtMessageHandler previous;
};
