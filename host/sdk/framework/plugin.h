#pragma once

#include "host/sdk/framework/suiteimport.h"
#include "host/sdk/messages.h"

#include <vector>

// The plug-in framework compiled into every plug-in build: PluginMain (pluginmain.cpp) turns the
// host's messages into the virtual operations of one Plugin object. Everything here runs on the
// host's main thread.
//
// Life cycle: at start-up the framework calls CreatePluginInstance, SetGlobalPlugin and OnStartup;
// menu messages go to OnMenuItem and OnMenuUpdate; at shut-down OnShutdown runs and the object is
// deleted. Before the host unloads the plug-in's code the suites are given back; after it loaded the
// code again, RebindPluginInstance and SetGlobalPlugin are called on the object that survived in the
// plug-in's globals and the suites are acquired again.

namespace hostsdk {

class Plugin
{
public:
    explicit Plugin(PluginRef reference);
    virtual ~Plugin();
    Plugin(const Plugin &) = delete;
    Plugin &operator=(const Plugin &) = delete;

    // Acquires the framework's own suites and those of PluginSuiteImports(), in order. The first one
    // the host refuses ends it with the host's error (what was acquired is released again).
    virtual ErrorCode OnStartup(MessageData *message);
    // Stores the object in gPlugin, through which PluginMain reaches it.
    virtual void SetGlobalPlugin(Plugin *plugin);
    virtual ErrorCode OnMenuItem(MenuMessage *message);
    virtual ErrorCode OnMenuUpdate(MenuMessage *message);
    // Releases every acquired suite.
    virtual ErrorCode OnShutdown(MessageData *message);

    PluginRef Reference() const { return fPluginRef; }
    const char *Name() const { return fPluginName; }

    // Acquires the framework's suites and those of PluginSuiteImports(), in order, storing each in its
    // global; the first one the host refuses ends it with the host's error, releasing what it got.
    ErrorCode AcquireSuites(BasicSuite *basic);
    // Gives every acquired suite back and clears its global. Before the host unloads the code, since
    // the globals and what fills them belong to it.
    void ReleaseSuites();

protected:
    // Copies the name into fPluginName, cut to fit with its terminating nul.
    void SetPluginName(const char *name);

    char fPluginName[256] = {};

private:
    PluginRef fPluginRef;
    BasicSuite *fBasic = nullptr;
    std::vector<SuiteImport> fAcquired;
};

// The object PluginMain sends messages to; set by SetGlobalPlugin.
extern Plugin *gPlugin;

// Defined by every plug-in build.
Plugin *CreatePluginInstance(PluginRef reference);
// Gives an object that survived a reload of the plug-in's code its operations back.
void RebindPluginInstance(Plugin *plugin);
// The suites the plug-in needs, in the order the framework acquires them.
std::vector<SuiteImport> PluginSuiteImports();

} // namespace hostsdk
