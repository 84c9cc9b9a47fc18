#include "platform/osrelease.h"

#include <fstream>
#include <sys/utsname.h>

namespace platform {

namespace {

// A value may stand in matching double or single quotes.
std::string unquoted(const std::string &value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string productVersion()
{
    std::ifstream probe("/etc/os-release");
    return productVersion(probe ? "/etc/os-release" : "/usr/lib/os-release");
}

std::string productVersion(const std::string &osReleasePath)
{
    static const std::string key = "VERSION_ID=";
    std::ifstream file(osReleasePath);
    std::string line, version;
    while (std::getline(file, line)) {
        if (line.compare(0, key.size(), key) == 0)
            version = unquoted(line.substr(key.size())); // the last assignment wins, as in a shell
    }
    return version;
}

std::string systemName()
{
    utsname names {};
    return ::uname(&names) == 0 ? names.sysname : "";
}

} // namespace platform
