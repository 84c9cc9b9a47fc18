#include "installer/folderwalk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows while resolving one path before it gives up.
constexpr int maximumLinks = 40;

// A handle on the object itself, a link included, that names files below it when it is a folder.
constexpr int handleFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

QString joined(const QString &folder, const QString &name)
{
    return folder + (folder.endsWith('/') ? "" : "/") + name;
}

QString refusalOf(const QString &path)
{
    return "'" + path + "' is a symbolic link or not a folder";
}

// An owner as people read it: the account's name and number.
QString ownerName(uid_t owner)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[1024];
    const QString number = QString::number(owner);
    if (::getpwuid_r(owner, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name) + " (" + number + ")";
    return "user " + number;
}

// The rule for every link on the way, after the kernel's protected links and the resolution of
// privileged paths: something of `owner`'s may lead the child to something of `other`'s only when
// `owner` is root or `other` itself. A folder leads to the links lying in it, and a link to what it
// names. An account decides what lies in its folders and what its links name, so what it can steer
// the child into stays within what it owns; a link of root's that an account moved into its own
// folder is the account's choice, not root's.
bool mayLeadTo(uid_t owner, uid_t other)
{
    return owner == 0 || owner == other;
}

// A handle on `name` in `folder`, with what it is and whose; -1, errno saying why, when there is none.
int openHandle(int folder, const QByteArray &name, struct stat &status)
{
    const int opened = ::openat(folder, name.constData(), handleFlags);
    if (opened >= 0 && ::fstat(opened, &status) != 0) {
        const int error = errno;
        ::close(opened);
        errno = error;
        return -1;
    }
    return opened;
}

void closeOpened(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

} // namespace

FolderWalk::FolderWalk(const QString &folder) : path_(folder)
{
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        stop(errno, folder);
}

FolderWalk::~FolderWalk()
{
    closeOpened(descriptor_);
}

void FolderWalk::enter(const QString &name)
{
    if (state_ != State::Open)
        return;
    QString reachedPath;
    const int reached = open(descriptor_, path_, QFile::encodeName(name), reachedPath);
    moveTo(reached, reachedPath);
}

void FolderWalk::enterFolderHolding(const QString &name, const platform::FileIdentity &bundle)
{
    if (state_ != State::Open)
        return;
    const QString namePath = joined(path_, name);
    struct stat status;
    const int entry = openHandle(descriptor_, QFile::encodeName(name), status);
    if (entry < 0) {
        const int error = errno;
        if (error == ENOENT)
            notTheBundle(namePath);
        else
            moveTo(stop(error, namePath), namePath);
        return;
    }
    if (!S_ISLNK(status.st_mode)) {
        // The folder holding `name` is the one held.
        ::close(entry);
        if (platform::FileIdentity::of(status) != bundle)
            notTheBundle(namePath);
        return;
    }
    crossed_.clear();
    QString ledToPath;
    const int ledTo = follow(entry, status.st_uid, descriptor_, path_, namePath, ledToPath);
    ::close(entry);
    if (ledTo < 0) {
        if (state_ == State::Missing)
            notTheBundle(namePath);
        else
            moveTo(-1, ledToPath);
        return;
    }
    if (!isBundle(ledTo, namePath, bundle)) {
        ::close(ledTo);
        return;
    }
    int holding = ::openat(ledTo, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (holding < 0)
        stop(errno, ledToPath);
    else if (!allLeadTo(holding)) {
        ::close(holding);
        holding = -1;
    }
    ::close(ledTo);
    moveTo(holding, QDir::cleanPath(ledToPath + "/.."));
}

// Whether `reached` is the bundle itself; refuses the walk when it is not.
bool FolderWalk::isBundle(int reached, const QString &namePath, const platform::FileIdentity &bundle)
{
    struct stat status;
    if (::fstat(reached, &status) != 0) {
        moveTo(stop(errno, namePath), namePath);
        return false;
    }
    if (platform::FileIdentity::of(status) == bundle)
        return true;
    notTheBundle(namePath);
    return false;
}

// The child would act beside a bundle other than the one it read, or beside none: `namePath` was
// exchanged, moved or removed since.
void FolderWalk::notTheBundle(const QString &namePath)
{
    state_ = State::Refused;
    problem_ = "'" + namePath + "' is not the bundle that was found: it was moved, replaced or removed since";
    moveTo(-1, namePath);
}

// The child acts in the folder holding the bundle, not in the bundle a link leads to: every link that
// took the walk there, those met inside another's text included, must lead there by the rule.
bool FolderWalk::allLeadTo(int holding)
{
    for (const CrossedLink &link : crossed_) {
        if (!leadsTo(link.path, link.owner, holding, "the folder holding what it leads to"))
            return false;
    }
    return true;
}

// Opens `name` in `folder` as a folder, following a link by the rule; -1 once the walk has stopped.
int FolderWalk::open(int folder, const QString &folderPath, const QByteArray &name, QString &reachedPath)
{
    const QString path = joined(folderPath, QFile::decodeName(name));
    reachedPath = path;
    struct stat status;
    const int opened = openHandle(folder, name, status);
    if (opened < 0)
        return stop(errno, path);
    if (S_ISDIR(status.st_mode))
        return opened;
    const int reached = S_ISLNK(status.st_mode)
                                ? follow(opened, status.st_uid, folder, folderPath, path, reachedPath)
                                : stop(ENOTDIR, path);
    ::close(opened);
    return reached;
}

// Resolves what the link names, from the folder holding it, and opens it as a folder when the rule
// lets the link be followed; -1 once the walk has stopped.
int FolderWalk::follow(int link, uid_t linkOwner, int folder, const QString &folderPath,
                       const QString &linkPath, QString &reachedPath)
{
    if (!liesIn(linkPath, linkOwner, folder))
        return -1;
    crossed_.push_back({ linkPath, linkOwner });
    if (++linksFollowed_ > maximumLinks) {
        state_ = State::Refused;
        problem_
                = refusalOf(linkPath) + " (more than " + QString::number(maximumLinks) + " links on the way)";
        return -1;
    }
    // The text of the link held open, not of whatever its path names by now.
    QByteArray text(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(link, "", text.data(), size_t(text.size()));
    if (size < 0 || size == text.size())
        return stop(size < 0 ? errno : ENAMETOOLONG, linkPath);
    text.truncate(int(size));

    const bool absolute = text.startsWith('/');
    int at = absolute ? ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC) : ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    QString atPath = absolute ? QString("/") : folderPath;
    if (at < 0)
        return stop(errno, atPath);
    for (const QByteArray &name : text.split('/')) {
        if (name.isEmpty() || name == ".")
            continue;
        int next = -1;
        if (name == "..") {
            // Never a link: the folder holding the one reached.
            next = ::openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (next < 0)
                stop(errno, atPath);
            atPath = QDir::cleanPath(atPath + "/..");
        } else {
            QString nextPath;
            next = open(at, atPath, name, nextPath);
            atPath = nextPath;
        }
        ::close(at);
        at = next;
        if (at < 0)
            return -1;
    }
    if (!leadsTo(linkPath, linkOwner, at, "what it leads to")) {
        ::close(at);
        return -1;
    }
    reachedPath = atPath;
    return at;
}

// Whether the link may lie in the folder held by `folder`: the folder's owner decides what lies there.
bool FolderWalk::liesIn(const QString &linkPath, uid_t linkOwner, int folder)
{
    uid_t folderOwner = 0;
    if (!ownerOf(folder, linkPath, folderOwner))
        return false;
    return mayLeadTo(folderOwner, linkOwner)
           || refuse(linkPath, linkOwner, "the folder holding it", folderOwner);
}

// Whether the link may lead the child to what `reached` holds, which `reachedIs` names in a refusal.
bool FolderWalk::leadsTo(const QString &linkPath, uid_t linkOwner, int reached, const QString &reachedIs)
{
    uid_t reachedOwner = 0;
    if (!ownerOf(reached, linkPath, reachedOwner))
        return false;
    return mayLeadTo(linkOwner, reachedOwner) || refuse(linkPath, linkOwner, reachedIs, reachedOwner);
}

bool FolderWalk::ownerOf(int descriptor, const QString &linkPath, uid_t &owner)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0) {
        stop(errno, linkPath);
        return false;
    }
    owner = status.st_uid;
    return true;
}

bool FolderWalk::refuse(const QString &linkPath, uid_t linkOwner, const QString &otherIs, uid_t otherOwner)
{
    state_ = State::Refused;
    problem_ = refusalOf(linkPath) + " (the link belongs to " + ownerName(linkOwner) + ", " + otherIs
               + " belongs to " + ownerName(otherOwner) + ")";
    return false;
}

int FolderWalk::stop(int error, const QString &path)
{
    switch (error) {
    case ENOENT:
        state_ = State::Missing;
        break;
    case ELOOP:
    case ENOTDIR:
        state_ = State::Refused;
        problem_ = refusalOf(path);
        break;
    default:
        state_ = State::Failed;
    }
    return -1;
}

void FolderWalk::moveTo(int folder, const QString &path)
{
    closeOpened(descriptor_);
    descriptor_ = folder;
    path_ = path;
}
