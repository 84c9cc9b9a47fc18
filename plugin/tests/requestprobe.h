#pragma once

#include <string>

// Hands one message to request handling on a fresh fake label run and says what went wrong: an
// empty text when it was answered with a reply, or refused with one of the handling's own runtime
// errors. Shared by the randomized test and the coverage-guided fuzzer.
std::string ProbeRequest(const std::string &bytes);
