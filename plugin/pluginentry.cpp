// The entry of a plug-in build: the hooks through which the host's plug-in framework makes and
// reaches the plug-in object. At start-up the framework creates the SleevixPlugin, acquires the
// suites listed here and lets the object add its menus; menu messages reach the object until the
// framework deletes it at shut-down.

#include "hostsuites.h"
#include "sleevixplugin.h"

namespace hostsdk {

Plugin *CreatePluginInstance(PluginRef reference)
{
    return new plugin::SleevixPlugin(reference);
}

void RebindPluginInstance(Plugin *)
{
    // The object's operations live in this build's code, which the host loads again at the same
    // place; there is nothing to re-establish.
}

std::vector<SuiteImport> PluginSuiteImports()
{
    return plugin::SuiteImports();
}

} // namespace hostsdk
