#pragma once

#include "host/sdk/types.h"

#include <cstdint>
#include <string>

namespace plugin {

// The plug-in's own error: a code and a UTF-8 message. Thrown by value, caught by reference.
// The code is 0 for a failure the plug-in finds itself, a host operation's error code passed on
// unchanged, or kParametersCode for cone parameters that cannot make a label.
class Exception
{
public:
    // Cone parameters that cannot make a label, a four-character code in the host's style.
    static constexpr std::int32_t kParametersCode = hostsdk::fourCharCode("PARM");

    Exception(int code, const char *message);

    std::int32_t Code() const { return m_code; }
    const char *Message() const { return m_message.c_str(); }

private:
    std::int32_t m_code;
    std::string m_message;
};

} // namespace plugin
