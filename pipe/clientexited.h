#pragma once

#include <exception>

namespace tzpipe {

// The normal end of a run: the application said goodbye or is no longer running.
class client_exited : public std::exception
{
};

} // namespace tzpipe
