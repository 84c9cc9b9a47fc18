#pragma once

// The kind of a log line; it picks the line's prefix. A logstream keeps it as a plain int.
struct LogLevel
{
    enum : int {
        Information = 0,
        Warning = 1,
        Error = 2,
        Debug = 3,
    };
};
