#pragma once

#include <QByteArray>
#include <QString>

// Something that is not a regular file, put where a test wants one for as long as the object lives:
// whatever was there goes first, and the entry goes again even when the test fails half-way, so a
// later case never meets it.
class PlantedEntry
{
public:
    enum Kind { Fifo, Folder, DanglingLink };

    PlantedEntry(const QString &path, Kind kind);
    ~PlantedEntry();
    PlantedEntry(const PlantedEntry &) = delete;
    PlantedEntry &operator=(const PlantedEntry &) = delete;

    // Whether it was made, and whether it is still there as it was made.
    bool made() const { return made_; }
    bool isIntact() const;

private:
    const QByteArray path_;
    const Kind kind_;
    bool made_ = false;
};
