/*
 * The three running-system calls all go through runningVersion, which parses the platform's
 * product version text. They use the same parseVersion, versionString and isAtLeast that can also
 * be called on a given text, so those rules can be checked without the running system.
 */
#include "toolbox/system/systeminfo.h"

#include "platform/nativestring.h"
#include "platform/osrelease.h"

#include <sstream>

namespace SystemInfo {

namespace {

#if defined(__aarch64__) || defined(__arm__)
// Chosen at compile time from the build's target architecture, not from the machine that runs it;
// every non-ARM target reports "Intel".
const char processorFamily[] = "ARM";
#else
const char processorFamily[] = "Intel";
#endif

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
    // Binding by reference fills the three slots in order; once getline finds no more text the
    // rest stay 0, so "12" gives 12.0.0.
    for (int &value : parts) {
        if (!std::getline(text, part, '.'))
            break;
        value = platform::integerValue(part);
    }
    return { parts[0], parts[1], parts[2] };
}

QString versionString(const Version &version)
{
    // Only a patch of exactly 0 is dropped: "11.0.0" prints as "11.0 (Intel)" on x86, while a
    // negative patch such as -1 is still printed.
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
    // Compares from major down, so the first part that differs decides; running 10.14 against
    // 9.99.99 gives true.
    if (major != running.major)
        return major < running.major;
    if (minor != running.minor)
        return minor < running.minor;
    return running.patch >= patch;
}

} // namespace SystemInfo
