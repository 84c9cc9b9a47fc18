// The simulated host's menu, undo, document, runtime, memory, string, artboard, blocks, filter and
// string format suites.

#include "host/sdk/appsuites.h"
#include "host/sim/suitecall.h"
#include "host/sim/suitetables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hostsim {

namespace {

using namespace hostsdk;
using namespace suites;

// Finds the simulated menu item behind a handle. A handle with no item is rejected with
// kErrorBadHandle before any field is touched.
SimMenus::Item &menuItemOf(MenuItemHandle item)
{
    SimMenus::Item *found = host().menus().item(idOf(item));
    require(found != nullptr, kErrorBadHandle);
    return *found;
}

// The bit of an art type in the first two masks of the menu update query; a type the masks cannot
// hold (a document or a plug-in may use any 16-bit type) has none.
int32_t typeBit(int16_t type)
{
    // Example: type 3 gives 1 << 3 = 8, while type 40 or -1 gives 0. Shifting an unsigned value
    // lets type 31 set the top bit.
    return type >= 0 && type < 32 ? int32_t(uint32_t(1) << type) : 0;
}

// The three masks of the menu update query, from the document and its selection.
void updateFlags(int32_t &inDocument, int32_t &selected, int32_t &selection)
{
    // All three masks start at zero, so none of them keeps the caller's old bits.
    inDocument = selected = selection = 0;
    const SimDocument &d = document();
    for (int id : d.inOrder()) {
        const Art &art = d.art(id);
        if (art.parent == 0)
            continue;
        inDocument |= typeBit(art.type);
        // Locked art sets kSelectionHasLockedArt even when it is not selected.
        if (art.attributes & kArtLocked)
            selection |= kSelectionHasLockedArt;
        if (!(art.attributes & kArtSelected))
            continue;
        selected |= typeBit(art.type);
        const Art &parent = d.art(art.parent);
        // Selected art counts as whole when its parent has no parent, or when the parent is also
        // selected. Otherwise it sits inside an unselected group and gives kSelectionInsideGroup.
        selection |= parent.parent == 0 || (parent.attributes & kArtSelected) ? kSelectionHasWholeArt
                                                                              : kSelectionInsideGroup;
    }
}

// The lambdas capture nothing, so they convert to plain function pointers. They are listed in the
// order of MenuSuite's fields.
const MenuSuite menuSuite = {
    [](PluginRef, const char *name, const char *groupName, UnicodeStringRef text, int32_t options,
       MenuItemHandle *item) {
        return call("Menu.AddMenuItem", [&] {
            require(groupName != nullptr && item != nullptr);
            // A null item name is stored as empty, while a null group name or out-pointer is
            // rejected. An id of 0 from addItem counts as failure and leaves *item unwritten.
            const int id = host().menus().addItem(name ? name : "", groupName, stringOf(text), options);
            require(id != 0);
            *item = handleOf<MenuItemHandle>(id);
        });
    },
    [](const char *groupName, int32_t, MenuItemHandle item, MenuGroupHandle *group) {
        return call("Menu.AddMenuGroupAsSubMenu", [&] {
            require(groupName != nullptr && group != nullptr);
            // The submenu group's handle reuses the id of the item it hangs from.
            require(host().menus().addSubmenu(groupName, menuItemOf(item).id));
            *group = handleOf<MenuGroupHandle>(idOf(item));
        });
    },
    [](int32_t *inDocument, int32_t *selected, int32_t *selection) {
        return call("Menu.GetUpdateFlags", [&] { updateFlags(*inDocument, *selected, *selection); });
    },
    [](MenuItemHandle item) { return call("Menu.EnableItem", [&] { menuItemOf(item).enabled = true; }); },
    [](MenuItemHandle item) { return call("Menu.DisableItem", [&] { menuItemOf(item).enabled = false; }); },
};

const UndoSuite undoSuite = {
    [](bool silent) { return call("Undo.SetSilent", [&] { host().setSilent(silent); }); },
    []() { return call("Undo.UndoChanges", [&] { host().undoChanges(); }); },
};

const DocumentSuite documentSuite = {
    [](int16_t *units) {
        return call("Document.GetDocumentRulerUnits", [&] { *units = document().rulerUnits; });
    },
    []() { return call("Document.RedrawDocument", [&] { host().countRedraw(); }); },
};

const RuntimeSuite runtimeSuite = {
    []() -> int32_t {
        // call runs an empty body and its status is dropped; this entry returns the major version
        // whatever call reports.
        call("Runtime.GetHostMajorVersion", [] {});
        return host().major();
    },
};

const MdMemorySuite mdMemorySuite = {
    [](size_t size, void ***handle) {
        return call("MdMemory.NewHandle", [&] {
            require(handle != nullptr);
            // A zero size is raised to one byte. The handle is a separately allocated cell that
            // points at the block, and the memory map ties cell to block so DisposeHandle can free
            // both.
            void *block = std::malloc(size ? size : 1);
            auto **cell = static_cast<void **>(std::malloc(sizeof(void *)));
            *cell = block;
            host().handles().memory[cell] = block;
            *handle = cell;
        });
    },
    [](void **handle) {
        return call("MdMemory.DisposeHandle", [&] {
            auto &memory = host().handles().memory;
            // Only cells recorded in the memory map are accepted; MatchingArt.GetSelectedArt
            // records its cells there too. The block is freed, then the cell, then the entry is
            // erased, so a second dispose fails.
            auto found = memory.find(handle);
            require(found != memory.end(), kErrorBadHandle);
            std::free(found->second);
            std::free(found->first);
            memory.erase(found);
        });
    },
};

const UnicodeStringSuite unicodeStringSuite = {
    [](const char *utf8, UnicodeStringRef *string) {
        return call("UnicodeString.NewString", [&] {
            require(utf8 != nullptr && string != nullptr);
            const int id = host().handles().nextId++;
            host().handles().strings[id] = utf8;
            *string = handleOf<UnicodeStringRef>(id);
        });
    },
    [](UnicodeStringRef string, const char *utf8) {
        return call("UnicodeString.SetString", [&] {
            require(utf8 != nullptr);
            stringOf(string) = utf8;
        });
    },
    [](UnicodeStringRef string, char *buffer, size_t size, size_t *length) {
        return call("UnicodeString.GetUtf8", [&] {
            const std::string &text = stringOf(string);
            // The full length is reported even when the buffer is too small. Example: "hello" with
            // size 4 copies "hel", writes the terminator at buffer[3] and reports a length of 5.
            if (length)
                *length = text.size();
            if (buffer && size > 0) {
                const size_t n = std::min(size - 1, text.size());
                std::memcpy(buffer, text.data(), n);
                buffer[n] = '\0';
            }
        });
    },
    [](UnicodeStringRef string) {
        // erase returns 1 only for a live string, so an unknown or already disposed handle fails
        // with kErrorBadHandle.
        return call("UnicodeString.DisposeString",
                    [&] { require(host().handles().strings.erase(idOf(string)) == 1, kErrorBadHandle); });
    },
};

template<typename R>
const ArtboardSuiteT<R> artboardSuite = {
    [](int32_t *count) {
        return call("Artboard.CountArtboards", [&] { *count = int32_t(document().artboards.size()); });
    },
    [](int32_t *index) {
        return call("Artboard.GetActiveArtboard", [&] { *index = document().activeArtboard; });
    },
    [](int32_t index, RealRectT<R> *rect) {
        return call("Artboard.GetArtboardRect", [&] {
            const auto &artboards = document().artboards;
            // Example: with two artboards, indices 0 and 1 are valid, while 2 or -1 give
            // kErrorOutOfRange.
            require(index >= 0 && size_t(index) < artboards.size(), kErrorOutOfRange);
            *rect = hostRect<R>(artboards[size_t(index)]);
        });
    },
};

const BlocksSuite blocksSuite = {
    [](size_t size, void **block) {
        return call("Blocks.AllocateBlock", [&] {
            require(block != nullptr);
            *block = std::malloc(size ? size : 1);
            host().handles().blocks.insert(*block);
        });
    },
    [](void *block) {
        return call("Blocks.FreeBlock", [&] {
            // The set is checked before free, so a pointer that did not come from AllocateBlock,
            // or one already freed, is rejected and never passed to free.
            require(host().handles().blocks.erase(block) == 1, kErrorBadHandle);
            std::free(block);
        });
    },
};

const FilterSuite filterSuite = {
    [](int32_t *count) { return call("Filter.CountFilters", [&] { *count = 0; }); },
};

const StringFormatUtilsSuite stringFormatUtilsSuite = {
    [](double value, int32_t decimals, char *buffer, size_t size) {
        return call("StringFormatUtils.FormatNumber", [&] {
            // decimals must be 0..15. snprintf cuts the text to fit size and still terminates it.
            // Example: 3.14159 with 2 decimals gives "3.14".
            require(buffer != nullptr && size > 0 && decimals >= 0 && decimals <= 15);
            std::snprintf(buffer, size, "%.*f", int(decimals), value);
        });
    },
};

} // namespace

// Returns the table for a suite, or null for an id this file does not serve. The static_cast gives
// both branches of the conditional the same pointer type.
const void *appSuiteTable(SuiteId id, bool floatReals)
{
    switch (id) {
    case SuiteId::Menu:
        return &menuSuite;
    case SuiteId::Undo:
        return &undoSuite;
    case SuiteId::Document:
        return &documentSuite;
    case SuiteId::Runtime:
        return &runtimeSuite;
    case SuiteId::MdMemory:
        return &mdMemorySuite;
    case SuiteId::UnicodeString:
        return &unicodeStringSuite;
    case SuiteId::Artboard:
        return floatReals ? static_cast<const void *>(&artboardSuite<float>) : &artboardSuite<double>;
    case SuiteId::Blocks:
        return &blocksSuite;
    case SuiteId::Filter:
        return &filterSuite;
    case SuiteId::StringFormatUtils:
        return &stringFormatUtilsSuite;
    default:
        return nullptr;
    }
}

} // namespace hostsim
