#pragma once

#include "platform/fileidentity.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <vector>

// The privileged child's way from an application folder down to a host's plug-ins folder, one
// folder at a time on descriptors, never by a second look-up of a path. A symbolic link met on the
// way is read and what it names resolved the same way, each link in it judged in turn; a link is
// followed only when the folder holding it belongs to root or to the link's owner, and the link
// belongs to root or to the owner of the folder it leads to. An account can plant links, and move
// root's, wherever it may write; a link in its own folder that leads into what it owns lets the child
// do nothing that account could not do itself, while anything else there is how the child would be
// steered into root's or another account's folder. Ownership is read from the objects the walk holds
// open, so a link or folder swapped in at any moment is met, and judged, by the walk itself. One
// thread.
class FolderWalk
{
public:
    enum class State {
        Open, // the walk holds a folder
        Missing, // something on the way does not exist
        Refused, // something on the way is no folder, or a link the rule does not follow
        Failed, // the system would not open something on the way
    };

    // Starts in `folder`, taken as it is named.
    explicit FolderWalk(const QString &folder);
    ~FolderWalk();
    FolderWalk(const FolderWalk &) = delete;
    FolderWalk &operator=(const FolderWalk &) = delete;

    // Goes down into the folder `name`, or where the link `name` leads.
    void enter(const QString &name);
    // Goes to the folder holding the bundle that `name` leads to, which must be `bundle` itself:
    // stays where it is unless `name` is a link, and otherwise follows it and goes up from there, to
    // where the lookup of applications places a bundle that a link leads to. Every link crossed on
    // the way there is then judged against that folder too. Refused when `name` leads to nothing or
    // to anything else, so that the walk ends only beside the bundle that was found, whatever was
    // exchanged on the way since.
    void enterFolderHolding(const QString &name, const platform::FileIdentity &bundle);

    State state() const { return state_; }
    // Why the walk was refused.
    QString problem() const { return problem_; }
    // The folder held while the walk is Open, -1 otherwise: a handle for naming the files in it to
    // the system's "at" calls, not for reading.
    int descriptor() const { return descriptor_; }

private:
    int open(int folder, const QString &folderPath, const QByteArray &name, QString &reachedPath);
    int follow(int link, uid_t linkOwner, int folder, const QString &folderPath, const QString &linkPath,
               QString &reachedPath);
    bool allLeadTo(int holding);
    bool isBundle(int reached, const QString &namePath, const platform::FileIdentity &bundle);
    void notTheBundle(const QString &namePath);
    bool liesIn(const QString &linkPath, uid_t linkOwner, int folder);
    bool leadsTo(const QString &linkPath, uid_t linkOwner, int reached, const QString &reachedIs);
    bool ownerOf(int descriptor, const QString &linkPath, uid_t &owner);
    bool refuse(const QString &linkPath, uid_t linkOwner, const QString &otherIs, uid_t otherOwner);
    int stop(int error, const QString &path);
    void moveTo(int folder, const QString &path);

    struct CrossedLink
    {
        QString path;
        uid_t owner;
    };

    int descriptor_ = -1;
    QString path_;
    int linksFollowed_ = 0;
    // The links followed since the walk set out for the folder holding a bundle, each to be judged
    // against that folder.
    std::vector<CrossedLink> crossed_;
    State state_ = State::Open;
    QString problem_;
};
