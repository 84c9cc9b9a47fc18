#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A file that someone else may have put in place, opened for reading only when it is what it seems:
// a regular file at the path itself. The open neither blocks nor follows a symbolic link at the
// path's last component, so a named pipe, a device or a link swapped in is refused at once and the
// file checked is the file read. Files of the kernel's pseudo file systems (/proc, /sys and their
// kin) are refused too: they look like regular files, but reading one can take something from the
// kernel, as /proc/kmsg drains its message queue. One thread at a time; the file is closed with the
// object.
class RegularFile
{
public:
    enum class State {
        Open, // a regular file, ready to read
        Missing, // nothing at the path, or a folder on the way is missing
        Refused, // something else, or the system would not open it: see refusal()
    };

    explicit RegularFile(const std::string &path);
    // The file at `path` below the folder held by the descriptor `folder`, as the system's "at"
    // calls name it; the folder is looked up no further.
    RegularFile(int folder, const std::string &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    State state() const { return state_; }
    // Why the file was refused or could not be read; empty otherwise.
    const std::string &refusal() const { return refusal_; }

    // Appends what the file holds to `bytes`, until its end or until `bytes` holds `limit` bytes.
    // False when the file is not open, or when a read failed (refusal() then says why).
    bool read(std::size_t limit, std::string &bytes);

private:
    int descriptor_ = -1;
    State state_ = State::Refused;
    std::string refusal_;
};

} // namespace platform
