#pragma once

#include "vistrel/vistrelglobal.h"

#include <QString>
#include <QVariant>

class QWidget;

// Open, save and folder dialogs for QML and native callers. Filters come as QML passes them: a list of
// entries, each a list of a display name followed by extensions without the dot. For each set of
// filters the last chosen file is remembered in the settings store named after the application, so the
// next dialog with the same filters starts on it. GUI thread only; the dialogs run modally.
class VISTREL_EXPORT QmlFileDialogs
{
public:
    // The chosen file with native separators, or empty when cancelled.
    static QString openFileDialog(const QString &title, const QString &current,
                                  const QList<QVariant> &filters, QWidget *parent);
    static QString saveFileDialog(const QString &title, const QString &current,
                                  const QList<QVariant> &filters, QWidget *parent);
    // The chosen folder with native separators, or empty when cancelled. Remembers nothing.
    static QString openFolderDialog(const QString &title, const QString &current, QWidget *parent);

    // current when it is not empty, otherwise the path remembered for key (empty when none).
    static QString loadLastPath(const QString &key, const QString &current);
    // Remembers path for key, unless it is a network path ("//" or two backslashes).
    static void saveLastPath(const QString &key, const QString &path);
    // "path/" followed by the first five digits of the key's hash.
    static QString makePathKey(const QString &key);
};
