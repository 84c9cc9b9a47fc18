/*
 * Defines the framework's suite pointers and their imports, which Plugin::AcquireSuites fills and
 * ReleaseSuites nulls.
 */
#include "host/sdk/framework/frameworksuites.h"

namespace hostsdk::framework {

const UnicodeStringSuite *sUnicodeString = nullptr;
const ArtboardSuite *sArtboard = nullptr;

std::vector<SuiteImport> frameworkSuiteImports()
{
    // This order is the order of acquisition; release runs in reverse.
    return { importSuite(SuiteId::UnicodeString, &sUnicodeString),
             importSuite(SuiteId::Artboard, &sArtboard) };
}

} // namespace hostsdk::framework
