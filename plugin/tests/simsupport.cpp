#include "simsupport.h"

#include "hostsuites.h"

#include "host/sdk/framework/frameworksuites.h"
#include "host/sim/documentjson.h"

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

hostsim::SimDocument DocumentWithArt(const QByteArray &artArray, const QByteArray &artboard)
{
    return hostsim::documentFromJson(R"({ "format": "velumo-host-document", "version": 1, "artboards": [)"
                                     + artboard
                                     + R"(], "activeArtboard": 0, "layers": [ { "name": "Artwork",)"
                                     + R"( "group": { "type": "group", "children": )" + artArray + "} } ] }");
}

int FindArt(const hostsim::SimDocument &document, int16_t type)
{
    for (int id : document.inOrder())
        if (document.art(id).type == type)
            return id;
    return 0;
}

} // namespace simsupport
