#pragma once

#include "host/sdk/types.h"

// How the host talks to a plug-in: it calls the plug-in's exported PluginMain with a caller, a
// selector and a message record. Every record starts with the fields of MessageData.

namespace hostsdk {

// The host's suite registry, handed to the plug-in in every message.
struct BasicSuite
{
    // The suite's function table for exactly that version; kErrorNoSuchSuite when the host does not
    // offer it. Every acquire is matched by a release.
    ErrorCode (*AcquireSuite)(const char *name, int32_t version, const void **suite);
    ErrorCode (*ReleaseSuite)(const char *name, int32_t version);
};

struct MessageData
{
    BasicSuite *basic;
    PluginRef self;
    // What the plug-in keeps across calls; the host stores it and gives it back, also after a reload.
    void *globals;
};

struct MenuMessage
{
    MessageData d;
    MenuItemHandle menuItem;
};

// Callers and their selectors.
constexpr const char *kCallerInterface = "Host Plug-in Interface";
constexpr const char *kSelectorStartup = "Start Up";
constexpr const char *kSelectorShutdown = "Shut Down";

// The host may drop a plug-in's code while keeping its globals (Unload) and load it again (Reload).
constexpr const char *kCallerAccess = "Host Plug-in Access";
constexpr const char *kSelectorUnload = "Unload";
constexpr const char *kSelectorReload = "Reload";

// Menu messages carry a MenuMessage.
constexpr const char *kCallerMenu = "Host Menu";
constexpr const char *kSelectorMenuItemChosen = "Menu Item Chosen";
constexpr const char *kSelectorMenuItemUpdate = "Menu Item Update";

} // namespace hostsdk

// The one function a plug-in exports. message points at a MessageData or a record that starts with one.
extern "C" hostsdk::ErrorCode PluginMain(const char *caller, const char *selector, void *message);
using PluginMainFunction = hostsdk::ErrorCode (*)(const char *caller, const char *selector, void *message);
