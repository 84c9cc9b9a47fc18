#pragma once

#include "host/sim/simhost.h"

#include <QByteArray>

// Helpers for tests that run the plug-in's code, linked into the test, against the simulated host.

namespace simsupport {

// Acquires every suite the plug-in and its framework use from the host, as the framework's start-up
// would.
void AcquirePluginSuites(hostsim::SimHost &host);

// A document with one visible, editable layer holding the given art (a JSON array of art objects, in
// the simulated host's document format) and one artboard.
hostsim::SimDocument DocumentWithArt(const QByteArray &artArray,
                                     const QByteArray &artboard = "[0, 0, 400, 300]");

// The id of the first art of the type in document order; 0 when there is none.
int FindArt(const hostsim::SimDocument &document, int16_t type);

} // namespace simsupport
