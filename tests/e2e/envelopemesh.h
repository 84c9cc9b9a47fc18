#pragma once

#include "host/sdk/hostcodes.h"
#include "host/sim/simdocument.h"

// The mesh of the document's first envelope, 0 when it holds none.
inline int EnvelopeMesh(const hostsim::SimDocument &document)
{
    for (int id : document.inOrder())
        if (document.art(id).type == hostsdk::kEnvelopeArt)
            return document.art(id).envelopeMesh;
    return 0;
}
