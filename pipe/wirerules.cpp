/*
 * Builds the Unix-domain socket path and address that both pipe ends use, and checks the user of a
 * connected peer. socketPath gives the path that socketAddress turns into an address for bind() or
 * connect().
 */
#include "wirerules.h"

#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace tzpipe {
namespace wire {

std::string socketPath(const std::string &name)
{
    const std::string prefix = "/tmp/";
    // For example, "/tmp/x" stays as it is, while "x" and "/tmpx" both get the prefix.
    if (name.compare(0, prefix.size(), prefix) == 0)
        return name;
    return prefix + name;
}

socklen_t socketAddress(const std::string &path, const std::string &operation, sockaddr_un &address)
{
    if (path.size() > kMaxPathLength)
        throw std::runtime_error(operation + ":Socket path is too long");
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    // The length counts the header and the path bytes but no terminator; because the address was
    // zeroed first, a zero byte still follows the path inside the field.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
}

bool peerIsSameUser(int socket)
{
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    // If the credentials cannot be read, the peer counts as a different user.
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

} // namespace wire
} // namespace tzpipe
