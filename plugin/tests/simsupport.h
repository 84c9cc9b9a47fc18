#pragma once

#include "host/sim/simhost.h"

#include <QByteArray>

// Documents of the simulated host for the plug-in's tests.

namespace simsupport {

// A document with one visible, editable layer holding the given art (a JSON array of art objects, in
// the simulated host's document format) and one artboard.
hostsim::SimDocument DocumentWithArt(const QByteArray &artArray,
                                     const QByteArray &artboard = "[0, 0, 400, 300]");

// The id of the first art of the type in document order; 0 when there is none.
int FindArt(const hostsim::SimDocument &document, int16_t type);

} // namespace simsupport
