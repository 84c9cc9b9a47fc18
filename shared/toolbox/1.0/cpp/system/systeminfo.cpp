#include "system/systeminfo.h"

#include "platform/osrelease.h"

#include <cctype>
#include <climits>
#include <sstream>

namespace SystemInfo {

namespace {

#if defined(__aarch64__) || defined(__arm__)
const char processorFamily[] = "ARM";
#else
const char processorFamily[] = "Intel";
#endif

// The leading integer of `text` after blanks and an optional sign, held within int's range.
int integerValue(const std::string &text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX + 1LL);
    value = negative ? -value : value;
    return int(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

Version runningVersion()
{
    return parseVersion(platform::productVersion());
}

} // namespace

QString osName()
{
    return QString::fromStdString(platform::systemName());
}

void osVersion(int &major, int &minor, int &patch)
{
    const Version version = runningVersion();
    major = version.major;
    minor = version.minor;
    patch = version.patch;
}

QString osVersionString()
{
    return versionString(runningVersion());
}

bool isVersionAtLeast(int major, int minor, int patch)
{
    return isAtLeast(runningVersion(), major, minor, patch);
}

Version parseVersion(const std::string &productVersion)
{
    int parts[3] = { 0, 0, 0 };
    std::istringstream text(productVersion);
    std::string part;
    for (int &value : parts) {
        if (!std::getline(text, part, '.'))
            break;
        value = integerValue(part);
    }
    return { parts[0], parts[1], parts[2] };
}

QString versionString(const Version &version)
{
    if (version.patch != 0)
        return QString("%1.%2.%3 (%4)")
                .arg(version.major)
                .arg(version.minor)
                .arg(version.patch)
                .arg(processorFamily);
    return QString("%1.%2 (%3)").arg(version.major).arg(version.minor).arg(processorFamily);
}

bool isAtLeast(const Version &running, int major, int minor, int patch)
{
    if (major != running.major)
        return major < running.major;
    if (minor != running.minor)
        return minor < running.minor;
    return running.patch >= patch;
}

} // namespace SystemInfo
