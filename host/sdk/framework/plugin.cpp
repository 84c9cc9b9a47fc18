/*
 * Implements Plugin's suite life cycle: it acquires the framework's imports, then the plug-in's,
 * through the host's basic suite and records each one in fAcquired. ReleaseSuites gives them back
 * in reverse order and nulls their globals. The menu handlers answer kNoError by default.
 */
#include "host/sdk/framework/plugin.h"

#include "host/sdk/framework/frameworksuites.h"
#include "host/sdk/hostcodes.h"

#include <cstring>

namespace hostsdk {

Plugin *gPlugin = nullptr;

Plugin::Plugin(PluginRef reference) : fPluginRef(reference) { }

Plugin::~Plugin()
{
    ReleaseSuites();
}

ErrorCode Plugin::OnStartup(MessageData *message)
{
    return AcquireSuites(message->basic);
}

ErrorCode Plugin::AcquireSuites(BasicSuite *basic)
{
    // Kept so that ReleaseSuites releases through the same registry.
    fBasic = basic;
    std::vector<SuiteImport> imports = framework::frameworkSuiteImports();
    for (SuiteImport &import : PluginSuiteImports())
        imports.push_back(std::move(import));
    for (SuiteImport &import : imports) {
        const void *table = nullptr;
        const ErrorCode error = fBasic->AcquireSuite(import.name, import.version, &table);
        if (error != kNoError) {
            ReleaseSuites();
            return error;
        }
        import.store(table);
        // Only suites the host granted are recorded, so a refused suite is never released.
        fAcquired.push_back(std::move(import));
    }
    return kNoError;
}

void Plugin::SetGlobalPlugin(Plugin *plugin)
{
    gPlugin = plugin;
}

ErrorCode Plugin::OnMenuItem(MenuMessage *)
{
    return kNoError;
}

ErrorCode Plugin::OnMenuUpdate(MenuMessage *)
{
    return kNoError;
}

ErrorCode Plugin::OnShutdown(MessageData *)
{
    ReleaseSuites();
    return kNoError;
}

void Plugin::SetPluginName(const char *name)
{
    // strncpy leaves no nul when the name fills the buffer; the next line adds one, so at most 255
    // characters are kept.
    std::strncpy(fPluginName, name, sizeof fPluginName - 1);
    fPluginName[sizeof fPluginName - 1] = '\0';
}

void Plugin::ReleaseSuites()
{
    for (auto import = fAcquired.rbegin(); import != fAcquired.rend(); ++import) {
        import->store(nullptr);
        fBasic->ReleaseSuite(import->name, import->version);
    }
    // A cleared list makes a later call, such as the one from the destructor after OnShutdown, do
    // nothing.
    fAcquired.clear();
}

} // namespace hostsdk
