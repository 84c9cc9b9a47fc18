#include "vistrel/usablesettingsfile.h"

#include <QFile>

#include <sys/stat.h>

namespace {

enum class Links { Followed, Seen };

// Nothing there (or nothing that can be reached), or a regular file.
bool isNothingOrRegularFile(const QString &path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    const int found
            = links == Links::Followed ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    return found != 0 || S_ISREG(info.st_mode);
}

// A name under which QSettings finds nothing to read and nothing it can write, so it never locks:
// a folder itself (Qt opens no folder), else a name below what is not a folder, where nothing can be
// made. Never a name inside a folder, where QSettings would make its file.
QString memoryOnlyName(const QString &refused)
{
    struct stat info;
    const bool folder = ::stat(QFile::encodeName(refused).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    return folder ? refused : refused + QStringLiteral("/unusable");
}

} // namespace

UsableSettingsFile usableSettingsFile(const QString &fileName)
{
    const QString lockName = fileName + QStringLiteral(".lock");
    QString refused;
    if (!isNothingOrRegularFile(fileName, Links::Followed))
        refused = fileName;
    else if (!isNothingOrRegularFile(lockName, Links::Seen))
        refused = lockName;
    if (refused.isEmpty())
        return { fileName, QString() };
    return { memoryOnlyName(refused), refused };
}
