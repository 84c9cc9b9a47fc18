#pragma once

#include <cstdint>
#include <string>

namespace plugin {

// The plug-in's own error: a code and a UTF-8 message. Thrown by value, caught by reference.
// The code is 0 for a failure the plug-in finds itself, a host operation's error code passed on
// unchanged, or kParametersCode for cone parameters that cannot make a label.
class Exception
{
public:
    // 'PARM' as a big-endian four-character code, the host's style of error codes.
    static constexpr std::int32_t kParametersCode = 0x5041524D;

    Exception(int code, const char *message);

    std::int32_t Code() const { return m_code; }
    const char *Message() const { return m_message.c_str(); }

private:
    std::int32_t m_code;
    std::string m_message;
};

} // namespace plugin
