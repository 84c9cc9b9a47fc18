#pragma once

#include "host/sdk/types.h"

namespace plugin {

// Throws Exception(error, text) when a host operation failed (a non-zero error code).
void CheckHost(hostsdk::ErrorCode error, const char *text);

} // namespace plugin
