#pragma once

#include "toolbox/error/event.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace toolbox::error {

// What the toolbox throws. `flag` is set at the throw site: `show` where a model cannot be made or
// read from stored data, 0 elsewhere.
class exception : public std::runtime_error
{
public:
    explicit exception(const std::string &what, std::uint8_t flag = 0);
    ~exception() override;

    std::uint8_t flag;
};

} // namespace toolbox::error
