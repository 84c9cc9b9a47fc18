#include "installer/pluginfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString refusalOf(const QString &path)
{
    return "'" + path + "' is a symbolic link or not a folder";
}

} // namespace

PluginFolder::PluginFolder(const IllustratorInstallation &installation)
{
    if (!installation.linkOnTheWay.isEmpty()) {
        state_ = State::Refused;
        problem_ = refusalOf(installation.linkOnTheWay);
        return;
    }

    // The plug-in path lies below the application folder: the folders between, then the plug-in.
    const QString folder = installation.applicationFolder;
    QStringList names = QDir::fromNativeSeparators(installation.pluginPath)
                                .mid(folder.size())
                                .split('/', Qt::SkipEmptyParts);
    leaf_ = names.takeLast();

    // The application folder is where the search began, taken as it is named.
    QString reached = folder;
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = descriptor_ < 0 ? errno : 0;
    for (const QString &name : qAsConst(names)) {
        if (descriptor_ < 0)
            break;
        reached += (reached.endsWith('/') ? "" : "/") + name;
        const int next = ::openat(descriptor_, QFile::encodeName(name).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        error = next < 0 ? errno : 0;
        ::close(descriptor_);
        descriptor_ = next;
    }

    switch (error) {
    case 0:
        state_ = State::Open;
        break;
    case ENOENT:
        state_ = State::Missing;
        break;
    case ELOOP:
    case ENOTDIR:
        state_ = State::Refused;
        problem_ = refusalOf(reached);
        break;
    default:
        state_ = State::Failed;
    }
}

PluginFolder::~PluginFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool PluginFolder::holdsPlugin() const
{
    struct stat status;
    return ::fstatat(descriptor_, QFile::encodeName(leaf_).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool PluginFolder::removePlugin() const
{
    return ::unlinkat(descriptor_, QFile::encodeName(leaf_).constData(), 0) == 0;
}

bool PluginFolder::linkPlugin(const QString &target) const
{
    return ::symlinkat(QFile::encodeName(target).constData(), descriptor_,
                       QFile::encodeName(leaf_).constData())
           == 0;
}
