#pragma once

#include "host/sdk/types.h"
#include "plugin/conegeometry.h"

namespace plugin {

// The active artboard's rectangle, normalised; a failing host call throws Exception with the host's
// code and the text given for it.
Rectangle ActiveArtboard(const char *indexError, const char *rectError);

// Selects the visible, editable artwork on the active artboard and adds an invisible rectangle
// "Artboard Boundaries Helper" of the artboard's size to the selection, so that an envelope made
// from the selection spans the whole artboard. A failing host call throws Exception with the host's
// code; no artwork on the artboard throws Exception(0, "There is no artwork in the current artboard").
// Host's main thread.
void SelectArtboardArtwork();

// Selects what of the art overlaps the area (touching counts) and deselects the rest, going into
// groups; locked and hidden art is left alone. Returns whether the art reports a selection (a group
// that overlaps always does). Throws Exception.
bool SelectArtInRect(hostsdk::ArtHandle art, const Rectangle &area);

} // namespace plugin
