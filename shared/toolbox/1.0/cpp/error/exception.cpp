/*
 * Defines the toolbox exception: the text goes to std::runtime_error, and the flag byte is stored
 * beside it.
 */
#include "toolbox/error/exception.h"

namespace toolbox::error {

exception::exception(const std::string &what, std::uint8_t flag) : std::runtime_error(what), flag(flag) { }

exception::~exception() = default;

} // namespace toolbox::error
