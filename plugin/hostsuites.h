#pragma once

#include "host/sdk/framework/suiteimport.h"

#include <vector>

namespace plugin {

// The host suites the plug-in calls, set by the framework between start-up and shut-down. Host
// calls happen on the host's main thread only.
extern const hostsdk::ArtSuite *sArt;
extern const hostsdk::ArtSetSuite *sArtSet;
extern const hostsdk::PathSuite *sPath;
extern const hostsdk::PathStyleSuite *sPathStyle;
extern const hostsdk::MatchingArtSuite *sMatchingArt;
extern const hostsdk::MenuSuite *sMenu;
extern const hostsdk::MdMemorySuite *sMdMemory;
extern const hostsdk::RuntimeSuite *sRuntime;
extern const hostsdk::EnvelopeSuite *sEnvelope;
extern const hostsdk::MeshSuite *sMesh;
extern const hostsdk::MeshVertexSuite *sMeshVertex;
extern const hostsdk::UndoSuite *sUndo;
extern const hostsdk::DocumentSuite *sDocument;
extern const hostsdk::RasterSuite *sRaster;
extern const hostsdk::GroupSuite *sGroup;
extern const hostsdk::LayerSuite *sLayer;

// Every suite the plug-in has the framework acquire at start-up, in the order it acquires them, at
// the versions of the build's host generation.
std::vector<hostsdk::SuiteImport> SuiteImports();

} // namespace plugin
