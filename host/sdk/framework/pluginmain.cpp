// The entry the host calls for every message. It owns the plug-in object's life cycle and makes
// sure that no exception leaves the plug-in: the host is C and cannot unwind one.

#include "host/sdk/framework/plugin.h"
#include "host/sdk/hostcodes.h"

#include <cstring>
#include <iostream>
#include <memory>

namespace {

using namespace hostsdk;

bool is(const char *a, const char *b)
{
    return a && std::strcmp(a, b) == 0;
}

ErrorCode startUp(MessageData *message)
{
    std::unique_ptr<Plugin> plugin(CreatePluginInstance(message->self));
    // A start-up that fails or throws leaves no global pointing at the deleted object.
    struct ForgetUnlessKept
    {
        const std::unique_ptr<Plugin> &plugin;
        ~ForgetUnlessKept()
        {
            if (plugin)
                gPlugin = nullptr;
        }
    } forget { plugin };
    plugin->SetGlobalPlugin(plugin.get());
    const ErrorCode error = plugin->OnStartup(message);
    if (error != kNoError)
        return error;
    message->globals = plugin.release();
    return kNoError;
}

ErrorCode shutDown(MessageData *message)
{
    std::unique_ptr<Plugin> plugin(gPlugin);
    gPlugin = nullptr;
    message->globals = nullptr;
    return plugin->OnShutdown(message);
}

ErrorCode reload(MessageData *message)
{
    Plugin *plugin = static_cast<Plugin *>(message->globals);
    if (!plugin)
        return kErrorBadParameter;
    RebindPluginInstance(plugin);
    plugin->SetGlobalPlugin(plugin);
    return plugin->AcquireSuites(message->basic);
}

// The code is about to go: nothing of it may stay referenced from the object that survives.
ErrorCode unload(MessageData *message)
{
    if (Plugin *plugin = static_cast<Plugin *>(message->globals))
        plugin->ReleaseSuites();
    return kNoError;
}

ErrorCode dispatch(const char *caller, const char *selector, void *message)
{
    auto *data = static_cast<MessageData *>(message);
    if (!data)
        return kErrorBadParameter;
    if (is(caller, kCallerInterface) && is(selector, kSelectorStartup))
        return startUp(data);
    if (is(caller, kCallerAccess) && is(selector, kSelectorReload))
        return reload(data);
    if (is(caller, kCallerAccess) && is(selector, kSelectorUnload))
        return unload(data);
    if (!gPlugin)
        return kErrorUnhandledMessage;
    if (is(caller, kCallerInterface) && is(selector, kSelectorShutdown))
        return shutDown(data);
    if (is(caller, kCallerMenu) && is(selector, kSelectorMenuItemChosen))
        return gPlugin->OnMenuItem(static_cast<MenuMessage *>(message));
    if (is(caller, kCallerMenu) && is(selector, kSelectorMenuItemUpdate))
        return gPlugin->OnMenuUpdate(static_cast<MenuMessage *>(message));
    return kErrorUnhandledMessage;
}

const char *orNothing(const char *text)
{
    return text ? text : "(none)";
}

} // namespace

extern "C" __attribute__((visibility("default"))) hostsdk::ErrorCode
PluginMain(const char *caller, const char *selector, void *message)
{
    try {
        return dispatch(caller, selector, message);
    } catch (const std::exception &e) {
        std::cout << "Plug-in error in " << orNothing(caller) << "/" << orNothing(selector) << ": "
                  << e.what() << std::endl;
    } catch (...) {
        std::cout << "Plug-in error in " << orNothing(caller) << "/" << orNothing(selector)
                  << ": unknown exception" << std::endl;
    }
    return hostsdk::kErrorUnhandledException;
}
