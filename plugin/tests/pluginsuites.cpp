/*
 * Gathers the framework's suite imports followed by the plug-in's own, and acquires each one from
 * the simulated host by name and version, passing the returned table to the import's store. The
 * first refusal throws a runtime_error naming that suite; suites acquired before it stay stored.
 */
#include "plugin/tests/pluginsuites.h"

#include "plugin/hostsuites.h"

#include "host/sdk/framework/frameworksuites.h"

#include <stdexcept>

namespace simsupport {

void AcquirePluginSuites(hostsim::SimHost &host)
{
    std::vector<hostsdk::SuiteImport> imports = hostsdk::framework::frameworkSuiteImports();
    for (hostsdk::SuiteImport &import : plugin::SuiteImports())
        imports.push_back(std::move(import));
    for (const hostsdk::SuiteImport &import : imports) {
        const void *table = nullptr;
        if (host.basicSuite().AcquireSuite(import.name, import.version, &table) != hostsdk::kNoError)
            throw std::runtime_error(std::string("The host refused ") + import.name);
        import.store(table);
    }
}

} // namespace simsupport
