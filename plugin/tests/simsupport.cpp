#include "plugin/tests/simsupport.h"

#include "host/sim/documentjson.h"

namespace simsupport {

hostsim::SimDocument DocumentWithArt(const QByteArray &artArray, const QByteArray &artboard)
{
    // The given art array becomes the children of the single layer's group, and the one artboard
    // given is made the active one at index 0.
    return hostsim::documentFromJson(R"({ "format": "velumo-host-document", "version": 1, "artboards": [)"
                                     + artboard
                                     + R"(], "activeArtboard": 0, "layers": [ { "name": "Artwork",)"
                                     + R"( "group": { "type": "group", "children": )" + artArray + "} } ] }");
}

int FindArt(const hostsim::SimDocument &document, int16_t type)
{
    // Returns the first match in the document's own order, so with several arts of one type the
    // earliest wins; 0 comes back when none matches.
    for (int id : document.inOrder())
        if (document.art(id).type == type)
            return id;
    return 0;
}

} // namespace simsupport
