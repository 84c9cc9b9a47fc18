#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

namespace tzpipe {

// The rules that both ends of the pipe keep.
//
// Framing: there is no length prefix and no delimiter. A side reads into a buffer of kChunkSize bytes
// and appends what it got to the current message; a read that fills the whole buffer means more
// follows, a shorter read ends the message (the client also waits for bytes still pending). A message
// whose length is a whole multiple of kChunkSize can therefore never be seen as complete, so no
// message may have such a length; every message of the label run is far shorter.
//
// A reply may be at most kMaxReplyLength bytes long. The client reads a reply on the application's
// GUI thread for as long as bytes keep coming, so a peer that never stops sending would otherwise
// grow the application without bound with its window frozen. The limit is far above any real
// message, which all fit in one chunk.
//
// Strict alternation: the client sends one message with a single send() and waits for the reply before
// the next; two messages back to back would be read as one.
namespace wire {

constexpr std::size_t kChunkSize = 4096;
constexpr std::size_t kMaxReplyLength = 64 * 1024;
// Sent by the client as a message of its own to end the run; the server answers nothing.
constexpr char kEndMarker[] = "#!child:close";
// Sent by the server in place of an empty reply, so that the client never waits for nothing.
constexpr char kEmptyReplyMarker[] = "#!send:nothing";

// A name that begins with "/tmp/" is the path itself; any other name gets "/tmp/" in front.
std::string socketPath(const std::string &name);

// The longest path: the address's path field holds 104 bytes on the desktop system the peers were made
// for, terminating zero included. The same limit holds here so that both systems accept the same names.
constexpr std::size_t kMaxPathLength = 103;

// Fills the address for path and returns the length to pass to bind() or connect(): the address
// header and every byte of the path. A path longer than kMaxPathLength throws
// std::runtime_error(operation + ":Socket path is too long").
socklen_t socketAddress(const std::string &path, const std::string &operation, sockaddr_un &address);

// Calls a blocking socket operation again while a signal interrupts it: a host may install a signal
// handler without SA_RESTART, and an interrupted call has not failed.
template<typename Call>
auto retryInterrupted(Call call) -> decltype(call())
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// Every socket of both ends is close-on-exec: a process the application or the host starts must not
// hold the connection open after its owner has gone.
constexpr int kSocketType = SOCK_STREAM | SOCK_CLOEXEC;

// True when the process at the other end of the connected socket runs as this process's user.
bool peerIsSameUser(int socket);

} // namespace wire
} // namespace tzpipe
