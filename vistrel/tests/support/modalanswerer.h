#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>

class QDialog;
class QTimer;

// Answers the next modal dialog (message box, file or colour dialog) that the code under test opens,
// from a timer that polls for it while the dialog runs, and records what the dialog showed. A dialog
// that is still open after its answer is rejected with a warning, so a test never waits on it.
// Also reads and drives the open popup menu. For C++ tests and, as "harness", for QML tests.
// GUI thread only.
class ModalAnswerer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap lastModal READ lastModal NOTIFY answered)
public:
    using Answer = std::function<void(QDialog *)>;

    explicit ModalAnswerer(QObject *parent = nullptr);

    // Waits (for a generous while) for a modal dialog, records it, then runs answer on it.
    void answerNext(Answer answer);
    // answer: "accept" (bool); for a file dialog "file", the path to choose; for a colour dialog "color".
    Q_INVOKABLE void answerNext(const QVariantMap &answer);

    // What the last answered dialog showed: "type" (message, file, color), "title", "modality", "parented",
    // "text", "informativeText", "icon", "buttons", "directory", "selectedFiles", "nameFilters",
    // "selectedNameFilter", "color".
    QVariantMap lastModal() const { return recorded; }

    // The entries of the open popup menu, each "name/1|0/shortcut" or "-" for a separator, joined by
    // ";"; empty when no menu is open.
    Q_INVOKABLE static QString openMenu();
    // Triggers the enabled entry called name in the open popup menu and closes the menu.
    Q_INVOKABLE static bool triggerMenuEntry(const QString &name);
    // Closes every open popup menu.
    Q_INVOKABLE static void closeMenus();

signals:
    void answered();

private:
    void poll();

    QTimer *timer;
    Answer pending;
    int remainingPolls = 0;
    QVariantMap recorded;
};
