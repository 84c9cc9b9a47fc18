#pragma once

#include "host/sim/simhost.h"

namespace simsupport {

// Acquires every suite the plug-in and its framework use from the host, as the framework's start-up
// would, for tests that link the plug-in's code.
void AcquirePluginSuites(hostsim::SimHost &host);

} // namespace simsupport
