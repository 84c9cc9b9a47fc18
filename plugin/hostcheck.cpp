/*
 * Turns a failing host error code into a thrown Exception that carries that code unchanged.
 */
#include "plugin/hostcheck.h"

#include "plugin/exception.h"

namespace plugin {

void CheckHost(hostsdk::ErrorCode error, const char *text)
{
    if (error != hostsdk::kNoError)
        throw Exception(error, text);
}

} // namespace plugin
