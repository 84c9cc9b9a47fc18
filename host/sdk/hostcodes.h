#pragma once

#include "host/sdk/types.h"

// The values that the host defines and a plug-in passes or tests. Defined once here, so the host
// stand-in and every plug-in build agree on them.

namespace hostsdk {

// Errors the host itself answers with.
constexpr ErrorCode kErrorBadParameter = fourCharCode("PRM?");
constexpr ErrorCode kErrorBadHandle = fourCharCode("HND?");
constexpr ErrorCode kErrorNoSuchSuite = fourCharCode("SUI?");
constexpr ErrorCode kErrorNoArt = fourCharCode("ART?");
constexpr ErrorCode kErrorOutOfRange = fourCharCode("RNG?");
// A suite was called on another thread than the host's main thread.
constexpr ErrorCode kErrorWrongThread = fourCharCode("THR?");
// What the plug-in framework answers for a message it does not handle, and when an exception would
// otherwise have left the plug-in.
constexpr ErrorCode kErrorUnhandledMessage = fourCharCode("MSG?");
constexpr ErrorCode kErrorUnhandledException = fourCharCode("EXC!");

// User attribute bits of an art object.
constexpr int32_t kArtSelected = 1;
constexpr int32_t kArtLocked = 2;
constexpr int32_t kArtHidden = 4;

// Art types.
constexpr int16_t kUnknownArt = 0;
constexpr int16_t kGroupArt = 1;
constexpr int16_t kPathArt = 2;
constexpr int16_t kPlacedArt = 7;
constexpr int16_t kRasterArt = 9;
constexpr int16_t kMeshArt = 11;
constexpr int16_t kEnvelopeArt = 14;
constexpr int16_t kTextArt = 15;

// Where a new art goes relative to the art it is placed by.
constexpr int16_t kPlaceAbove = 1;
constexpr int16_t kPlaceBelow = 2;
constexpr int16_t kPlaceInsideOnTop = 3;
constexpr int16_t kPlaceInsideOnBottom = 4;

// Colour kinds.
constexpr int16_t kColourGrey = 0;
constexpr int16_t kColourRgb = 1;
constexpr int16_t kColourNone = 6;

// Menu item options: the host sends the item's update message before it shows the item.
constexpr int32_t kMenuItemWantsUpdate = 1;

// The three masks of the menu update query. The first has bit (1 << type) for every art type in the
// document, the second the same for the selected art, the third describes the selection.
constexpr int32_t kSelectionHasWholeArt = 0x01; // an art selected as a whole
constexpr int32_t kSelectionInsideGroup = 0x40; // an art selected inside a group
constexpr int32_t kSelectionHasLockedArt = 0x100; // the document holds locked art
constexpr int32_t kSelectionArtSelected = kSelectionHasWholeArt | kSelectionInsideGroup;

// Directions and sides of a mesh vertex's control points.
constexpr int16_t kMeshAlongColumns = 0;
constexpr int16_t kMeshAlongRows = 1;
constexpr int16_t kMeshTowardsNext = 0;
constexpr int16_t kMeshTowardsPrevious = 1;

// A document's ruler units.
constexpr int16_t kRulerUnknown = 0;
constexpr int16_t kRulerInches = 1;
constexpr int16_t kRulerCentimetres = 2;
constexpr int16_t kRulerPoints = 3;
constexpr int16_t kRulerPicas = 4;
constexpr int16_t kRulerMillimetres = 5;
constexpr int16_t kRulerPixels = 6;
constexpr int16_t kRulerQ = 7;
constexpr int16_t kRulerFeet = 8;
constexpr int16_t kRulerYards = 9;
constexpr int16_t kRulerMetres = 10;

} // namespace hostsdk
