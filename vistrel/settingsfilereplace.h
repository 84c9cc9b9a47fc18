#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

// Replaces a settings file whole with `values`, in the format QSettings is given for it, so that the
// file on disk is always either the whole old one or the whole new one. The caller holds the file's
// lock; nothing here takes it.
//
// QSettings writes the new file under a name of its own beside the old one, on the same file
// system; that file is then renamed, read back under its new name and compared with `values`, made
// durable and renamed over the old file. The read-back stands in for the write's own checks, which
// miss a full disk: the file's buffered bytes are flushed when it is closed, where a failed write
// goes unnoticed, and the cut-off file would be put in place. It is read under a name QSettings has
// not written, as QSettings trusts what it wrote to a name rather than what the disk holds. A link
// at the file's name stays: the file it leads to is replaced.
//
// False, with the old file left byte for byte and nothing of the attempt left beside it, when the
// file is there and may not be written, or any step fails. Any thread.
bool replaceSettingsFile(const QString &fileName, QSettings::Format format, const QVariantMap &values);

// Every value the settings give, under the keys QSettings gives them.
QVariantMap everySettingsValue(const QSettings &settings);
