/*
 * Selects the artwork on the host's active artboard. On each visible, editable layer, it clears
 * the selection, then walks the art tree, selecting unlocked, unhidden art whose bounds meet the
 * artboard rectangle; a group is selected only where one of its children is. It then reads the
 * resulting selection back from the host. An empty selection raises an Exception; otherwise an
 * unpainted, selected closed rectangle path is added above the first selected art to mark the
 * artboard bounds. Each host call is passed to CheckHost with its own message.
 */
#include "plugin/artboardselection.h"

#include "plugin/exception.h"
#include "plugin/hostcheck.h"
#include "plugin/hostsuites.h"
#include "plugin/rectangles.h"

#include "host/sdk/framework/artboardlist.h"
#include "host/sdk/framework/artboardproperties.h"
#include "host/sdk/framework/unicodestring.h"
#include "host/sdk/hostcodes.h"

namespace plugin {

namespace {

using hostsdk::ArtHandle;

// The art set of the selection; disposed of when the set is left early by an exception.
class SelectedArtSet
{
public:
    // Makes an empty set first, then fills it with the host's current selection.
    SelectedArtSet()
    {
        CheckHost(sArtSet->NewArtSet(&m_set), "Can't create art set");
        CheckHost(sArtSet->SelectedArtSet(m_set), "Can't get selected artwork");
    }
    ~SelectedArtSet()
    {
        // Skipped after Dispose, which clears m_set, so the set is never disposed twice.
        if (m_set)
            sArtSet->DisposeArtSet(&m_set);
    }
    SelectedArtSet(const SelectedArtSet &) = delete;
    SelectedArtSet &operator=(const SelectedArtSet &) = delete;

    hostsdk::ArtSetHandle Handle() const { return m_set; }
    void Dispose()
    {
        // The handle is cleared before the error is checked, so the destructor does not dispose it
        // again if CheckHost throws.
        const hostsdk::ErrorCode error = sArtSet->DisposeArtSet(&m_set);
        m_set = nullptr;
        CheckHost(error, "Can't delete artwork set");
    }

private:
    hostsdk::ArtSetHandle m_set = nullptr;
};

void SelectOnLayer(hostsdk::LayerHandle layer, const Rectangle &area)
{
    // Hidden or locked layers return before any change, so whatever was selected on them stays
    // selected.
    bool visible = false;
    bool editable = false;
    CheckHost(sLayer->GetLayerVisible(layer, &visible), "Can't check if the layer is visible");
    CheckHost(sLayer->GetLayerEditable(layer, &editable), "Can't check if the layer is editable");
    if (!visible || !editable)
        return;
    // Clears the layer and its group first, so only the art that SelectArtInRect picks ends up
    // selected.
    CheckHost(sLayer->DeselectArtOnLayer(layer), "Can't remove artwork selection for layer");
    ArtHandle group = nullptr;
    CheckHost(sArt->GetLayerGroup(layer, &group), "Can't get the layer group");
    CheckHost(sArt->SetArtUserAttr(group, hostsdk::kArtSelected, 0), "Can't reset the layer group selection");
    ArtHandle art = nullptr;
    CheckHost(sArt->GetArtFirstChild(group, &art), "Can't get the first art of layer");
    // Walks the layer group's top-level children through their siblings until the host returns a
    // null handle.
    while (art) {
        SelectArtInRect(art, area);
        CheckHost(sArt->GetArtSibling(art, &art), "Can't get the next artwork element of the layer");
    }
}

// An unpainted closed path over the area, selected, placed above the reference art.
void AddBoundariesHelper(ArtHandle reference, const Rectangle &area)
{
    ArtHandle helper = nullptr;
    // Placed directly above the reference art in the stacking order.
    CheckHost(sArt->NewArt(hostsdk::kPathArt, hostsdk::kPlaceAbove, reference, &helper),
              "Can't create artwork boundaries helper object");
    sArt->SetArtName(helper, hostsdk::UnicodeString("Artboard Boundaries Helper").Ref());

    // Both handles sit on the anchor, so the edges between corners are straight lines.
    const auto corner = [](Real x, Real y) {
        return hostsdk::PathSegment { { x, y }, { x, y }, { x, y }, true };
    };
    // The order x0,y0 → x1,y0 → x1,y1 → x0,y1 goes around the rectangle, and closing the path
    // joins the last corner to the first.
    const hostsdk::PathSegment segments[] = { corner(area.x0, area.y0), corner(area.x1, area.y0),
                                              corner(area.x1, area.y1), corner(area.x0, area.y1) };
    CheckHost(sPath->SetPathSegments(helper, 0, 4, segments),
              "Can't add segments to the artwork boundaries helper object");
    CheckHost(sPath->SetPathClosed(helper, true), "Can't make the artwork boundaries helper object closed");

    // Zero-initialised, then set to no fill and no stroke, so the helper draws nothing.
    hostsdk::PathStyle style {};
    style.fillColour.kind = hostsdk::kColourNone;
    style.strokeColour.kind = hostsdk::kColourNone;
    style.outputResolution = 800;
    CheckHost(sPathStyle->SetPathStyle(helper, &style),
              "Can't configure the artwork boundaries helper object styles");
    CheckHost(sArt->SetArtUserAttr(helper, hostsdk::kArtSelected, hostsdk::kArtSelected),
              "Can't add the artwork boundaries helper object to selection");
}

} // namespace

Rectangle ActiveArtboard(const char *indexError, const char *rectError)
{
    // The caller supplies both messages, so each caller reports failures in its own words.
    int32_t index = -1;
    CheckHost(hostsdk::ArtboardList().GetActiveArtboardIndex(index), indexError);
    hostsdk::RealRect rect {};
    CheckHost(hostsdk::ArtboardProperties(index).GetPosition(rect), rectError);
    return Normalised(rect);
}

void SelectArtboardArtwork()
{
    // Every layer is handled before the selection is read, so the set holds exactly what this pass
    // selected.
    const Rectangle area = ActiveArtboard("Can't get the active artboard",
                                          "Can't get the dimensions of the active artboard");
    int32_t layers = 0;
    CheckHost(sLayer->CountLayers(&layers), "Can't get the number of layers of the current document");
    for (int32_t i = 0; i < layers; ++i) {
        hostsdk::LayerHandle layer = nullptr;
        CheckHost(sLayer->GetNthLayer(i, &layer), "Can't get the layer of the current document");
        SelectOnLayer(layer, area);
    }

    SelectedArtSet selection;
    int32_t count = 0;
    CheckHost(sArtSet->CountArtSet(selection.Handle(), &count), "Can't get the number of selected elements");
    // When nothing meets the artboard, this throws before the helper is added.
    if (count == 0)
        throw Exception(0, "There is no artwork in the current artboard");
    ArtHandle first = nullptr;
    CheckHost(sArtSet->IndexArtSet(selection.Handle(), 0, &first), "Can't get layer artwork element");
    // Disposed explicitly so that a failure is reported through CheckHost; the destructor ignores
    // the result.
    selection.Dispose();

    // The helper goes above the first art in the selected set.
    AddBoundariesHelper(first, area);
}

// Returns true when the art is neither locked nor hidden and its bounds meet the area. In that
// case a plain art is selected, and a group is selected only when at least one child was. Art that
// does not meet the area is deselected, while locked or hidden art is left untouched.
bool SelectArtInRect(ArtHandle art, const Rectangle &area)
{
    int32_t attributes = 0;
    // Both flags are asked for at once, so any bit set means the art is locked or hidden.
    CheckHost(sArt->GetArtUserAttr(art, hostsdk::kArtLocked | hostsdk::kArtHidden, &attributes),
              "Can't get the artwork attributes");
    if (attributes != 0)
        return false;
    hostsdk::RealRect rect {};
    CheckHost(sArt->GetArtBounds(art, &rect), "Can't get the artwork dimensions");
    if (!Meet(Normalised(rect), area)) {
        CheckHost(sArt->SetArtUserAttr(art, hostsdk::kArtSelected, 0), "Can't reset the artwork selection");
        return false;
    }
    int16_t type = hostsdk::kUnknownArt;
    CheckHost(sArt->GetArtType(art, &type), "Can't get the artwork type");
    if (type != hostsdk::kGroupArt) {
        CheckHost(sArt->SetArtUserAttr(art, hostsdk::kArtSelected, hostsdk::kArtSelected),
                  "Can't set the artwork selection");
        return true;
    }
    CheckHost(sArt->SetArtUserAttr(art, hostsdk::kArtSelected, 0), "Can't reset the group selection");
    bool anySelected = false;
    ArtHandle child = nullptr;
    CheckHost(sArt->GetArtFirstChild(art, &child), "Can't get the first artwork element of a group");
    while (child) {
        // The recursive call comes first so that || cannot short-circuit and skip the later
        // children.
        anySelected = SelectArtInRect(child, area) || anySelected;
        CheckHost(sArt->GetArtSibling(child, &child), "Can't get the next artwork element of a group");
    }
    if (anySelected)
        CheckHost(sArt->SetArtUserAttr(art, hostsdk::kArtSelected, hostsdk::kArtSelected),
                  "Can't set the artwork selection");
    return true;
}

} // namespace plugin
