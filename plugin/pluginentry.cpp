// The entry of a plug-in build: the hooks through which the host's plug-in framework makes and
// reaches the plug-in object. At start-up the framework creates the SleevixPlugin, acquires the
// suites listed here and lets the object add its menus; menu messages reach the object until the
// framework deletes it at shut-down. When the host unloads the code and loads it again, the object
// survives and is rebound to the new code.

#include "plugin/hostsuites.h"
#include "plugin/sleevixplugin.h"

namespace hostsdk {

Plugin *CreatePluginInstance(PluginRef reference)
{
    return new plugin::SleevixPlugin(reference);
}

void RebindPluginInstance(Plugin *object)
{
    plugin::SleevixPlugin::Rebind(object);
}

std::vector<SuiteImport> PluginSuiteImports()
{
    return plugin::SuiteImports();
}

} // namespace hostsdk
