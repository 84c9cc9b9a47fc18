#pragma once

#include <string>

namespace plugin {

// The name of one label run's pipe: "velumo_pipe_" and ten lower-case letters drawn from the
// operating system's random source. Two runs started in the same second get different names, the
// name cannot be guessed from the time, and the host's own C random generator is left alone.
// Throws std::system_error when the random source fails.
std::string MakePipeName();

} // namespace plugin
