#pragma once

#include "host/sim/simdocument.h"

#include <string>

namespace hostsim {

// An SVG drawing of the document for a person to look at: the artboards (dashed), the outline of
// every visible art (paths with their curves, other art as its bounds box) and, for each envelope,
// its mesh as a grid of Bézier curves with the outlines of its contents bent through the mesh, as the
// label will look. y points up as in the document.
std::string drawSvg(const SimDocument &document);

} // namespace hostsim
