#pragma once

#include "host/sdk/framework/suiteimport.h"

#include <vector>

// The suites the framework acquires for its own helpers (UnicodeString, ArtboardList,
// ArtboardProperties), set between start-up and shut-down.

namespace hostsdk::framework {

extern const UnicodeStringSuite *sUnicodeString;
extern const ArtboardSuite *sArtboard;

std::vector<SuiteImport> frameworkSuiteImports();

} // namespace hostsdk::framework
