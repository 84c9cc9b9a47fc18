#include "plugin/labelenvelope.h"

#include "plugin/artboardselection.h"
#include "plugin/exception.h"
#include "plugin/hostcheck.h"
#include "plugin/hostsuites.h"
#include "plugin/rectangles.h"

#include "host/sdk/framework/unicodestring.h"
#include "host/sdk/hostcodes.h"

#include <cstdio>

namespace plugin {

namespace {

using hostsdk::ArtHandle;

// The envelope options this plug-in has always passed; their meaning is the host's.
const hostsdk::EnvelopeOptions kEnvelopeOptions { 0x0000FFFF, 100 };
const char kEnvelopeName[] = "Velumo";

void Report(hostsdk::ErrorCode error, const char *what)
{
    if (error != hostsdk::kNoError)
        std::printf("WARNING: %s failed with host error %d\n", what, int(error));
}

bool IsLockedOrHidden(ArtHandle art)
{
    int32_t attributes = 0;
    CheckHost(sArt->GetArtUserAttr(art, hostsdk::kArtLocked | hostsdk::kArtHidden, &attributes),
              "Can't get the attributes of the art element");
    return attributes != 0;
}

Rectangle ArtBounds(ArtHandle art)
{
    hostsdk::RealRect bounds {};
    CheckHost(sArt->GetArtBounds(art, &bounds), "Can't get the size of enveloped art");
    return Normalised(bounds);
}

// VisibleBounds of an art already known to be neither locked nor hidden.
Rectangle BoundsOfVisible(ArtHandle art)
{
    int16_t type = hostsdk::kUnknownArt;
    CheckHost(sArt->GetArtType(art, &type), "Can't get the type of enveloped art");
    if (type != hostsdk::kGroupArt)
        return ArtBounds(art);

    bool clips = false;
    CheckHost(sGroup->GetGroupClipped(art, &clips), "Can't get the clipping flag of the group");
    ArtHandle child = nullptr;
    CheckHost(sArt->GetArtFirstChild(art, &child), "Can't get the first element of the group");

    // In a clipping group only what lies inside every clipping object shows; the clipping objects
    // themselves are not part of what they clip, so contents that lie wholly outside show nothing.
    // Art that shows nothing (a group of hidden art, a clip beside its contents, a single point)
    // gives an empty or degenerate rectangle, which must not stretch the contents out to it.
    Rectangle contents;
    Rectangle clip;
    bool clipped = false;
    while (child) {
        if (!IsLockedOrHidden(child)) {
            const Rectangle bounds = BoundsOfVisible(child);
            if (clips && sArt->IsArtClipping(child)) {
                clip = clipped ? Intersection(clip, bounds) : bounds;
                clipped = true;
            } else if (!IsDegenerate(bounds)) {
                contents = IsDegenerate(contents) ? bounds : Union(contents, bounds);
            }
        }
        CheckHost(sArt->GetArtSibling(child, &child), "Can't get the next art element of the group");
    }
    return clipped ? Intersection(contents, clip) : contents;
}

} // namespace

LabelEnvelope::~LabelEnvelope()
{
    if (m_accepted) {
        Report(sUndo->SetSilent(false), "Switching silent undo off");
        m_mesh.reset();
        m_envelope = nullptr;
        m_meshArt = nullptr;
        return;
    }
    Discard();
}

void LabelEnvelope::Create(bool fromSelection)
{
    try {
        CheckHost(sUndo->SetSilent(true), "Can't silent undo/redo buffer");
        CheckHost(sEnvelope->MakeEnvelopeMesh(nullptr, 0, nullptr, &kEnvelopeOptions, &m_envelope),
                  "Can't create envelope");
        CheckHost(sArt->SetArtName(m_envelope, hostsdk::UnicodeString(kEnvelopeName).Ref()),
                  "Can't rename envelope");
        CheckHost(sEnvelope->GetEnvelopeObject(m_envelope, &m_meshArt), "Can't get mesh from envelope");
        int16_t type = hostsdk::kUnknownArt;
        CheckHost(sArt->GetArtType(m_meshArt, &type), "Can't get mesh type");
        if (type != hostsdk::kMeshArt)
            throw Exception(0, "Envelope mesh is not a mesh");
        ArtHandle contents = nullptr;
        CheckHost(sEnvelope->GetEnvelopeContents(m_envelope, &contents), "Can't get enveloped art handle");

        Rectangle meshRect = ArtBounds(contents);
        const Rectangle label = fromSelection ? VisibleBounds(contents)
                                              : ActiveArtboard("Can't get the selected artboard",
                                                               "Can't get the selected artboard dimensions");
        if (!Contains(meshRect, label))
            meshRect = label;
        m_labelWidth = label.x1 - label.x0;
        m_labelHeight = label.y1 - label.y0;
        m_mesh = std::make_unique<LabelMesh>(m_meshArt, label, meshRect);
    } catch (const Exception &) {
        Discard();
        throw;
    }
}

void LabelEnvelope::ApplyCone(const ConeParameters &cone, ConeVerdict &verdict)
{
    // Everything that can refuse the cone happens before the mesh is touched.
    const MeshPlacement placement = PrepareCone(cone, LabelMesh::kColumns, LabelMesh::kRows, m_mesh->Label(),
                                                m_mesh->MeshRect(), verdict);
    m_mesh->RebuildGrid(LabelMesh::kColumnDepth, LabelMesh::kRowDepth);
    m_mesh->PlaceVertices(placement, cone);
    Report(sDocument->RedrawDocument(), "Redrawing the document");
}

Rectangle LabelEnvelope::VisibleBounds(ArtHandle art)
{
    return IsLockedOrHidden(art) ? Rectangle() : BoundsOfVisible(art);
}

void LabelEnvelope::Discard()
{
    m_mesh.reset();
    if (m_envelope) {
        Report(sEnvelope->ReleaseEnvelope(m_envelope), "Releasing the envelope");
        m_envelope = nullptr;
    }
    if (m_meshArt) {
        Report(sArt->DisposeArt(m_meshArt), "Removing the envelope mesh");
        m_meshArt = nullptr;
    }
    Report(sUndo->UndoChanges(), "Undoing the label's changes");
}

} // namespace plugin
