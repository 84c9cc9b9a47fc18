/*
 * Defines the host suite pointers that the rest of the plug-in calls through, together with the
 * list that tells the framework where to store each acquired suite. Every pointer starts null and
 * is filled only through the addresses that SuiteImports hands out, so a suite is usable only
 * after the framework has acquired it from that list. Suites that are acquired but never called
 * stay file-local.
 */
#include "plugin/hostsuites.h"

namespace plugin {

// These stay null until the framework fills them from the entries returned by SuiteImports.
const hostsdk::ArtSuite *sArt = nullptr;
const hostsdk::ArtSetSuite *sArtSet = nullptr;
const hostsdk::PathSuite *sPath = nullptr;
const hostsdk::PathStyleSuite *sPathStyle = nullptr;
const hostsdk::MatchingArtSuite *sMatchingArt = nullptr;
const hostsdk::MenuSuite *sMenu = nullptr;
const hostsdk::MdMemorySuite *sMdMemory = nullptr;
const hostsdk::RuntimeSuite *sRuntime = nullptr;
const hostsdk::EnvelopeSuite *sEnvelope = nullptr;
const hostsdk::MeshSuite *sMesh = nullptr;
const hostsdk::MeshVertexSuite *sMeshVertex = nullptr;
const hostsdk::UndoSuite *sUndo = nullptr;
const hostsdk::DocumentSuite *sDocument = nullptr;
const hostsdk::RasterSuite *sRaster = nullptr;
const hostsdk::GroupSuite *sGroup = nullptr;
const hostsdk::LayerSuite *sLayer = nullptr;

namespace {
// Suites the plug-in acquires without calling them itself: the framework's helpers use their own
// copies, the others are part of the set every build asks the host for.
const hostsdk::FilterSuite *sFilter = nullptr;
const hostsdk::BlocksSuite *sBlocks = nullptr;
const hostsdk::UnicodeStringSuite *sUnicodeString = nullptr;
const hostsdk::StringFormatUtilsSuite *sStringFormatUtils = nullptr;
const hostsdk::ArtboardSuite *sArtboard = nullptr;
} // namespace

// Each call builds a fresh vector, but its entries refer to the namespace-scope pointers above,
// which outlive any use of the list.
std::vector<hostsdk::SuiteImport> SuiteImports()
{
    using hostsdk::importSuite;
    using hostsdk::SuiteId;
    // Each entry pairs a suite id with the address of the pointer to fill. A new suite needs both
    // a pointer and an entry here, or its pointer stays null.
    return {
        importSuite(SuiteId::Filter, &sFilter),
        importSuite(SuiteId::Blocks, &sBlocks),
        importSuite(SuiteId::Art, &sArt),
        importSuite(SuiteId::ArtSet, &sArtSet),
        importSuite(SuiteId::Path, &sPath),
        importSuite(SuiteId::PathStyle, &sPathStyle),
        importSuite(SuiteId::MatchingArt, &sMatchingArt),
        importSuite(SuiteId::Menu, &sMenu),
        importSuite(SuiteId::UnicodeString, &sUnicodeString),
        importSuite(SuiteId::MdMemory, &sMdMemory),
        importSuite(SuiteId::StringFormatUtils, &sStringFormatUtils),
        importSuite(SuiteId::Runtime, &sRuntime),
        importSuite(SuiteId::Envelope, &sEnvelope),
        importSuite(SuiteId::Mesh, &sMesh),
        importSuite(SuiteId::MeshVertex, &sMeshVertex),
        importSuite(SuiteId::Undo, &sUndo),
        importSuite(SuiteId::Document, &sDocument),
        importSuite(SuiteId::Raster, &sRaster),
        importSuite(SuiteId::Group, &sGroup),
        importSuite(SuiteId::Artboard, &sArtboard),
        importSuite(SuiteId::Layer, &sLayer),
    };
}

} // namespace plugin
