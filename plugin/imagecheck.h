#pragma once

namespace plugin {

// What the selection holds that the envelope cannot distort: linked (placed) images and monochrome
// (one bit per pixel) images stay flat.
struct ImageCheck
{
    enum Warning { None = 0, Monochrome = 1, Linked = 2 };
    Warning warning;
    // Whether a label run is worth starting: false only when a warning applies and nothing
    // distortable was found.
    bool proceed;
};

// Looks at every selected art. A failing selection query finds nothing to warn about. Host's main
// thread.
ImageCheck CheckSelectedImages();

} // namespace plugin
