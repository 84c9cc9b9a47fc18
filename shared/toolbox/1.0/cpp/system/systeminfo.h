#pragma once

#include <QString>

#include <string>

// The operating system's name and version, as the start-up banner and the update query show them.
// The version is read anew on every call. Any thread.
namespace SystemInfo {

QString osName();
// Each part is 0 when the system does not give it.
void osVersion(int &major, int &minor, int &patch);
// "major.minor.patch (family)", or "major.minor (family)" when patch is 0; the family is the
// processor family of the build, "Intel" on x86.
QString osVersionString();
bool isVersionAtLeast(int major, int minor, int patch);

// The rules the three above apply to the running system's product version text.
struct Version
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};
// Split at every "."; each of the first three parts is read as its leading integer (after blanks
// and a sign), 0 when there is none; further parts are ignored.
Version parseVersion(const std::string &productVersion);
QString versionString(const Version &version);
bool isAtLeast(const Version &running, int major, int minor, int patch);

} // namespace SystemInfo
