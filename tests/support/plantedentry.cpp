/*
 * Puts a fifo, a folder or a dangling symbolic link at a path for the object's lifetime and
 * removes it on destruction. isIntact() checks with lstat that the entry is still there as the
 * kind it was made.
 */
#include "tests/support/plantedentry.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

PlantedEntry::PlantedEntry(const QString &path, Kind kind) : path_(QFile::encodeName(path)), kind_(kind)
{
    ::unlink(path_.constData());
    switch (kind_) {
    case Fifo:
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        break;
    case Folder:
        made_ = ::mkdir(path_.constData(), 0700) == 0;
        break;
    case DanglingLink:
        made_ = ::symlink("nowhere", path_.constData()) == 0;
        break;
    }
}

PlantedEntry::~PlantedEntry()
{
    // Only a folder needs rmdir, and it fails if something was left inside the folder.
    if (kind_ == Folder)
        ::rmdir(path_.constData());
    else
        ::unlink(path_.constData());
}

bool PlantedEntry::isIntact() const
{
    struct stat info;
    // lstat judges a link itself rather than what it points to; an entry that is gone gives false.
    if (::lstat(path_.constData(), &info) != 0)
        return false;
    switch (kind_) {
    case Fifo:
        return S_ISFIFO(info.st_mode);
    case Folder:
        return S_ISDIR(info.st_mode);
    case DanglingLink:
        return S_ISLNK(info.st_mode);
    }
    return false;
}
