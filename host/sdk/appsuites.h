#pragma once

#include "host/sdk/types.h"

#include <cstddef>

// The suites for the host's menus, undo, documents, artboards, memory and strings. Every operation
// returns an error code unless its comment says otherwise.

namespace hostsdk {

// "AI Menu Suite"
struct MenuSuite
{
    // Adds an item with the text to the named menu group. name may be null; options: kMenuItemWantsUpdate.
    ErrorCode (*AddMenuItem)(PluginRef plugin, const char *name, const char *groupName, UnicodeStringRef text,
                             int32_t options, MenuItemHandle *item);
    // Adds a new menu group as the submenu of an item.
    ErrorCode (*AddMenuGroupAsSubMenu)(const char *groupName, int32_t options, MenuItemHandle item,
                                       MenuGroupHandle *group);
    // The three masks that describe the document and its selection (hostcodes.h).
    ErrorCode (*GetUpdateFlags)(int32_t *inDocument, int32_t *selected, int32_t *selection);
    ErrorCode (*EnableItem)(MenuItemHandle item);
    ErrorCode (*DisableItem)(MenuItemHandle item);
};

// "AI Undo Suite"
struct UndoSuite
{
    // A silent command leaves no step of its own in the document's undo history.
    ErrorCode (*SetSilent)(bool silent);
    // Takes back every change made since the current command began.
    ErrorCode (*UndoChanges)();
};

// "AI Document Suite"
struct DocumentSuite
{
    ErrorCode (*GetDocumentRulerUnits)(int16_t *units);
    ErrorCode (*RedrawDocument)();
};

// "AI Runtime Suite"
struct RuntimeSuite
{
    // The host's major version (16-25); never fails.
    int32_t (*GetHostMajorVersion)();
};

// "AI MdMemory Suite": memory handles (a pointer to a block) that the host hands out.
struct MdMemorySuite
{
    ErrorCode (*NewHandle)(size_t size, void ***handle);
    ErrorCode (*DisposeHandle)(void **handle);
};

// "AI Unicode String Suite": host strings, made from and read as UTF-8.
struct UnicodeStringSuite
{
    ErrorCode (*NewString)(const char *utf8, UnicodeStringRef *string);
    ErrorCode (*SetString)(UnicodeStringRef string, const char *utf8);
    // The text as UTF-8, nul-terminated and cut to the buffer; length: the full text's byte count.
    ErrorCode (*GetUtf8)(UnicodeStringRef string, char *buffer, size_t size, size_t *length);
    ErrorCode (*DisposeString)(UnicodeStringRef string);
};

// "AI Artboard Suite"
template<typename R>
struct ArtboardSuiteT
{
    ErrorCode (*CountArtboards)(int32_t *count);
    // The index of the active artboard, negative when none is active.
    ErrorCode (*GetActiveArtboard)(int32_t *index);
    // The artboard's rectangle in the host's order (see RealRectT).
    ErrorCode (*GetArtboardRect)(int32_t index, RealRectT<R> *rect);
};

// "SP Blocks Suite"
struct BlocksSuite
{
    ErrorCode (*AllocateBlock)(size_t size, void **block);
    ErrorCode (*FreeBlock)(void *block);
};

// "AI Filter Suite"
struct FilterSuite
{
    ErrorCode (*CountFilters)(int32_t *count);
};

// "AI String Format Utils Suite"
struct StringFormatUtilsSuite
{
    // The number as the host shows it, with the given number of decimals, as UTF-8.
    ErrorCode (*FormatNumber)(double value, int32_t decimals, char *buffer, size_t size);
};

} // namespace hostsdk
