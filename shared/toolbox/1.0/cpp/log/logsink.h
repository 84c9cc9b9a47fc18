#pragma once

#include <cstdint>

// Where a log line goes, as bits of one byte: 0 composes the line and drops it.
struct LogSink
{
    enum : std::uint8_t {
        File = 1,
        StandardOutput = 2,
        Both = File | StandardOutput,
    };
};
