#pragma once

#include "host/sdk/types.h"
#include "host/sim/geometry.h"
#include "host/sim/meshgrid.h"

#include <map>
#include <string>
#include <vector>

namespace hostsim {

// One art object of the simulated document. Which of the parts below mean something depends on the
// type: children for groups, path for paths, raster for rasters, mesh for meshes, envelope for
// envelopes; bounds are stored for art whose extent is not computed (placed, raster, text, a path
// without segments).
struct Art
{
    int id = 0;
    int16_t type = 0;
    std::string name;
    int32_t attributes = 0; // user attribute bits
    int parent = 0; // 0 for a layer's group
    std::vector<int> children; // topmost first
    bool clipping = false; // the clipping object of its group
    bool clipGroup = false; // a group that clips its contents
    Box bounds;
    std::vector<hostsdk::PathSegmentT<double>> segments;
    bool closed = false;
    hostsdk::PathStyleT<double> style {};
    hostsdk::RasterRecord raster {};
    MeshGrid mesh;
    int envelopeMesh = 0; // the envelope's mesh object
    int envelopeContents = 0; // the art inside the envelope
    hostsdk::EnvelopeOptions envelopeOptions {};
};

struct Layer
{
    std::string name;
    bool visible = true;
    bool editable = true;
    int group = 0; // the layer's group art
};

// The simulated host's document: a plain value, so copying it is a snapshot that undo restores.
// Art ids are stable for the document's life and are what the suites hand out as art handles.
struct SimDocument
{
    std::map<int, Art> arts;
    std::vector<Layer> layers; // topmost first
    std::vector<Box> artboards;
    int activeArtboard = -1;
    int16_t rulerUnits = 3;
    int hostMajor = 25; // the host generation the document was last open in
    int defaultMeshColumns = 4;
    int defaultMeshRows = 4;
    int nextId = 1;

    // A document with one empty layer.
    static SimDocument withOneLayer();

    Art *find(int id);
    const Art *find(int id) const;
    // The art, or std::runtime_error for an id the document does not hold.
    Art &art(int id);
    const Art &art(int id) const;

    int addLayer(const std::string &name);
    // A new art of the type, not yet placed.
    Art &create(int16_t type);
    // Puts a loose art into the parent's children at the index (clamped).
    void attach(int id, int parent, size_t index);
    // Takes the art out of its parent (or its envelope), keeping it in the document.
    void detach(int id);
    // Removes the art and everything it holds.
    void remove(int id);
    // The art after this one among its parent's children, 0 at the end.
    int nextSibling(int id) const;

    Box boundsOf(int id) const;
    // Every art in document order (layers top to bottom, a group before its children).
    std::vector<int> inOrder() const;
    // The selected art in document order; a layer's own group never counts.
    std::vector<int> selected() const;

private:
    void collect(int id, std::vector<int> &out) const;
};

} // namespace hostsim
