/*
 * Turns filter lists from QML into Qt file dialog filter strings, starts each dialog on a given,
 * remembered or desktop path, and remembers the chosen file. openFileDialog and saveFileDialog
 * both pass the filters through filterEntries and join the display filters with ";;". That joined
 * text is the key for loadLastPath before the dialog and for saveLastPath after a choice that was
 * not cancelled. The remembered paths live in the SettingsFileStore that lastPaths reaches.
 */
#include "vistrel/qmlfiledialogs.h"

#include "vistrel/settingsfilestore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QJSValue>
#include <QSettings>
#include <QStandardPaths>

namespace {

// One filter entry as a display name and its extensions, or empty when the entry is malformed: not a
// list, or holding an empty string. QML hands nested arrays over either as lists or as script values.
QStringList entryStrings(QVariant entry)
{
    // A QJSValue holding an array is first turned into a plain variant, so the list check below
    // sees its real type.
    if (entry.userType() == qMetaTypeId<QJSValue>())
        entry = entry.value<QJSValue>().toVariant();
    // Anything else, such as a bare string, is malformed. Without this check toStringList would
    // turn a single string into a one-item list.
    if (entry.userType() != QMetaType::QVariantList && entry.userType() != QMetaType::QStringList)
        return {};
    const QStringList strings = entry.toStringList();
    // An empty string anywhere rejects the whole entry. For example, ["Images", "", "png"] would
    // otherwise yield a "*." pattern.
    if (strings.isEmpty() || strings.contains(QString()))
        return {};
    return strings;
}

// The well-formed entries with at least minimumExtensions extensions; the others are skipped.
QList<QStringList> filterEntries(const QList<QVariant> &filters, int minimumExtensions)
{
    QList<QStringList> entries;
    for (const QVariant &filter : filters) {
        const QStringList entry = entryStrings(filter);
        // The size must exceed minimumExtensions. With 0, a name alone passes, so ["Text"] gives
        // "Text ()". With 1, an entry needs a name and at least one extension.
        if (entry.size() > minimumExtensions)
            entries.append(entry);
        else
            qWarning() << "Skipped a malformed file filter:" << filter;
    }
    return entries;
}

QString desktopFolder()
{
    // Empty when the platform reports no desktop location.
    return QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
}

// The store of the remembered paths: "<organisation>/<application>.conf" in the user's configuration
// folder, the application's native settings file, named as QSettings names it (for a program
// without an organisation name, under "Unknown Organization"). Where that file cannot be used, what
// is remembered lasts for the run (see SettingsFileStore).
SettingsFileStore &lastPaths()
{
    QString organisation = QCoreApplication::organizationName();
    if (organisation.isEmpty())
        organisation = QStringLiteral("Unknown Organization");
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/'
                         + organisation + '/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
    return SettingsFileStore::of(path, QSettings::IniFormat);
}

} // namespace

QString QmlFileDialogs::openFileDialog(const QString &title, const QString &current,
                                       const QList<QVariant> &filters, QWidget *parent)
{
    QStringList displayFilters;
    // For example, ["Images", "png", "jpg"] becomes "Images (*.png *.jpg)". Dialogs whose filters
    // have the same names and extensions in the same order build the same text, so they share one
    // remembered path.
    for (const QStringList &entry : filterEntries(filters, 0)) {
        QStringList patterns;
        for (const QString &extension : entry.mid(1))
            patterns.append(QStringLiteral("*.%1").arg(extension));
        displayFilters.append(QStringLiteral("%1 (%2)").arg(entry.first(), patterns.join(QLatin1Char(' '))));
    }
    const QString filterText = displayFilters.join(QStringLiteral(";;"));

    // A non-empty current always wins over the remembered path. Only when neither exists does the
    // dialog start on the desktop.
    QString start = loadLastPath(filterText, current);
    if (start.isEmpty())
        start = desktopFolder();

    const QString file = QFileDialog::getOpenFileName(parent, title, start, filterText);
    if (file.isEmpty())
        return QString();
    // Converted before saving, so the remembered path and the returned one are the same string.
    const QString chosen = QDir::toNativeSeparators(file);
    saveLastPath(filterText, chosen);
    return chosen;
}

QString QmlFileDialogs::saveFileDialog(const QString &title, const QString &current,
                                       const QList<QVariant> &filters, QWidget *parent)
{
    QStringList displayFilters;
    QStringList extensions;
    // Only the first extension of each entry is used. ["Scene", "dae", "obj"] gives "Scene
    // (*.dae)" and the extension "dae". Extensions are lowercased so they compare with a
    // lowercased suffix.
    for (const QStringList &entry : filterEntries(filters, 1)) {
        displayFilters.append(QStringLiteral("%1 (*.%2)").arg(entry.at(0), entry.at(1)));
        extensions.append(entry.at(1).toLower());
    }
    const QString filterText = displayFilters.join(QStringLiteral(";;"));

    const QString start = loadLastPath(filterText, current);
    QString extension;
    // The preselected filter is the one matching the start file's suffix, else png, else dae. For
    // example, a start of "model.DAE" selects the "dae" entry. When the suffix matches nothing,
    // indexOf gives -1 and the first filter is used; with no filters at all, value(0) gives an
    // empty string.
    if (!start.isEmpty())
        extension = QFileInfo(start).suffix().toLower();
    else if (extensions.contains(QStringLiteral("png")))
        extension = QStringLiteral("png");
    else if (extensions.contains(QStringLiteral("dae")))
        extension = QStringLiteral("dae");
    const int position = extensions.indexOf(extension);
    QString selectedFilter = displayFilters.value(position >= 0 ? position : 0);

    // start differs from current only when current was empty and a path was remembered. Then only
    // that path's folder is passed, so the old file name is not proposed. A given current is
    // passed whole, file name included.
    QString startFolder;
    if (start.isEmpty())
        startFolder = desktopFolder();
    else if (start != current)
        startFolder = QFileInfo(start).absolutePath();
    else
        startFolder = current;

    const QString file
            = QFileDialog::getSaveFileName(parent, title, startFolder, filterText, &selectedFilter);
    if (file.isEmpty())
        return QString();
    const QString chosen = QDir::toNativeSeparators(file);
    saveLastPath(filterText, chosen);
    return chosen;
}

QString QmlFileDialogs::openFolderDialog(const QString &title, const QString &current, QWidget *parent)
{
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(
            parent, title, current, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
}

QString QmlFileDialogs::loadLastPath(const QString &key, const QString &current)
{
    if (!current.isEmpty())
        return current;
    return lastPaths().value(makePathKey(key), QVariant()).toString();
}

void QmlFileDialogs::saveLastPath(const QString &key, const QString &path)
{
    // Paths starting with two slashes or two backslashes are never stored, so the next dialog
    // starts from the desktop instead.
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\")))
        return;
    lastPaths().setValue(makePathKey(key), path);
}

QString QmlFileDialogs::makePathKey(const QString &key)
{
    // The key uses seed 0, so it does not depend on the per-process hash seed and stays the same
    // from run to run. A hash of 3141592653 gives "path/31415", and a hash with fewer digits gives
    // a shorter key. Filter texts whose hashes share their first five digits share one entry.
    return QStringLiteral("path/%1").arg(QString::number(qHash(key, 0U)).left(5));
}
