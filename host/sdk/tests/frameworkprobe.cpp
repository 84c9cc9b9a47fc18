// A minimal plug-in build for the framework's tests. Menu item 1 throws a standard exception,
// menu item 2 throws something else; ProbeRealSize and ProbeName let the test look inside.

#include "host/sdk/framework/plugin.h"

#include <stdexcept>

namespace {

const hostsdk::RuntimeSuite *sRuntime = nullptr;
const hostsdk::ArtSuite *sArt = nullptr;

class FrameworkProbe : public hostsdk::Plugin
{
public:
    explicit FrameworkProbe(hostsdk::PluginRef reference) : Plugin(reference)
    {
        SetPluginName("Framework Probe");
    }

    hostsdk::ErrorCode OnMenuItem(hostsdk::MenuMessage *message) override
    {
        if (message->menuItem == reinterpret_cast<hostsdk::MenuItemHandle>(1))
            throw std::runtime_error("probe failure");
        if (message->menuItem == reinterpret_cast<hostsdk::MenuItemHandle>(2))
            throw 42;
        return sRuntime->GetHostMajorVersion();
    }
};

} // namespace

namespace hostsdk {

Plugin *CreatePluginInstance(PluginRef reference)
{
    return new FrameworkProbe(reference);
}

void RebindPluginInstance(Plugin *) { }

std::vector<SuiteImport> PluginSuiteImports()
{
    return { importSuite(SuiteId::Runtime, &sRuntime), importSuite(SuiteId::Art, &sArt) };
}

} // namespace hostsdk

extern "C" __attribute__((visibility("default"))) int ProbeRealSize()
{
    return int(sizeof(hostsdk::Real));
}

extern "C" __attribute__((visibility("default"))) const char *ProbeName()
{
    return hostsdk::gPlugin ? hostsdk::gPlugin->Name() : nullptr;
}
