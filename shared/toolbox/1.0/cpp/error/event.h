#pragma once

#include <pthread.h>

#include <cstdint>
#include <functional>
#include <string>

namespace toolbox::error {

// One byte of bits carried by every event; bit 4 has no meaning.
using flags = std::uint8_t;
constexpr flags show = 1; // the message is meant for the user
constexpr flags fatal = 2; // the application must end
constexpr flags warning = 8; // report as a warning instead of an error
// A warning the user sees: what the model framework raises for a value it cannot take.
constexpr flags shownWarning = show | warning;

// Where an event was raised: the raising thread and the raising function's signature.
struct location
{
    pthread_t thread;
    std::string function;
};

// An error event, copied freely; handlers receive it by const reference.
struct event
{
    std::uint8_t flags = 0;
    error::location location;
    std::string message; // UTF-8, for the user
    std::string details; // UTF-8, for the log
};

using handler = std::function<void(const event &)>;

} // namespace toolbox::error

// The location of the code that expands it: this thread and the enclosing function's full signature.
#define TOOLBOX_ERROR_HERE (toolbox::error::location { pthread_self(), __PRETTY_FUNCTION__ })
