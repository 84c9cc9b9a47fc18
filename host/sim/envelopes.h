#pragma once

#include "host/sim/simdocument.h"

#include <vector>

namespace hostsim {

// Wraps the art into a new envelope with a columns x rows mesh spanning the art's bounds. With an
// empty list the outermost selected art is wrapped. The envelope takes the place of the topmost
// wrapped art and becomes the only selected art. Returns the envelope's id, or 0 when there is
// nothing to wrap.
int makeEnvelope(SimDocument &document, std::vector<int> arts, int columns, int rows,
                 const hostsdk::EnvelopeOptions &options);

// Puts the envelope's contents back in its place with the mesh object above them and removes the
// envelope.
void releaseEnvelope(SimDocument &document, int envelope);

} // namespace hostsim
