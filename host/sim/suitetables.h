#pragma once

#include "host/sdk/suiteversions.h"

#include <string>

namespace hostsim {

// The function table of the named suite at that version, as a host of the major version offers it
// (its own generation's version or an older one with the same real type); null when not offered.
const void *suiteTable(const std::string &name, int32_t version, int major);

// The tables of each group of suites, for the host's real type.
const void *artSuiteTable(hostsdk::SuiteId id, bool floatReals);
const void *meshSuiteTable(hostsdk::SuiteId id, bool floatReals);
const void *appSuiteTable(hostsdk::SuiteId id, bool floatReals);

} // namespace hostsim
