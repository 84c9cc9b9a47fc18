#pragma once

#include <QString>

// Versions are "major.minor.patch"; missing parts count as 0 and parts beyond the third are
// ignored. Both functions throw std::runtime_error for a text that does not parse.
namespace VersionChecker {

void parse_version(const QString &text, int out[3]);

// True when `candidate` is strictly newer than `current`.
bool is_newer(const QString &current, const QString &candidate);

} // namespace VersionChecker
