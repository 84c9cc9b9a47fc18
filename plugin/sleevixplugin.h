#pragma once

#include "host/sdk/framework/plugin.h"

namespace plugin {

class LabelEnvelope;

// The plug-in object the host loads. It checks that it runs in the host version it was built for,
// adds the menu item "Velumo" with its two commands, keeps them enabled only when they can work, and
// runs one label run per command. Every operation runs on the host's main thread.
class SleevixPlugin : public hostsdk::Plugin
{
public:
    // '!VER': the host is not the version this build was made for, or its start-up failed.
    static constexpr hostsdk::ErrorCode kWrongVersion = 0x21564552;

    explicit SleevixPlugin(hostsdk::PluginRef reference);

    // After the host loaded the code again: the object, made by the code that was unloaded, gets this
    // code's operations and keeps its state (its menu items). Its suites were given back at the unload.
    static void Rebind(hostsdk::Plugin *object);

    hostsdk::ErrorCode OnStartup(hostsdk::MessageData *message) override;
    hostsdk::ErrorCode OnMenuItem(hostsdk::MenuMessage *message) override;
    hostsdk::ErrorCode OnMenuUpdate(hostsdk::MenuMessage *message) override;

    // One label run from the selection or from the active artboard's artwork. The plug-in's
    // Exception ends as an alert after the document is restored; other exceptions leave it, the
    // document restored too.
    void DisplayUI(bool fromSelection);

private:
    hostsdk::ErrorCode AddMenus();
    // Drives the run's conversation while the main thread waits in the run's modal loop.
    static void RunLabel(LabelEnvelope &envelope);

    hostsdk::MenuItemHandle m_selectionItem = nullptr;
    hostsdk::MenuItemHandle m_artboardItem = nullptr;
};

} // namespace plugin
