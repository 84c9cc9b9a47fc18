#pragma once

// Which generation of the host's plug-in interface a plug-in build is compiled against.
// Each plug-in build defines VELUMO_HOST_MAJOR as the host major version it is made for (16-25).
// Generations differ only in the versions of the suites they offer and in the host's real number
// type: a 32-bit float in generation 16, a 64-bit double from 17 on.

#ifndef VELUMO_HOST_MAJOR
#    error "VELUMO_HOST_MAJOR must name the host major version (16-25) this code is built for"
#endif
#if VELUMO_HOST_MAJOR < 16 || VELUMO_HOST_MAJOR > 25
#    error "VELUMO_HOST_MAJOR must be between 16 and 25"
#endif

namespace hostsdk {

constexpr int kHostMajor = VELUMO_HOST_MAJOR;

#if VELUMO_HOST_MAJOR == 16
using Real = float;
#else
using Real = double;
#endif

} // namespace hostsdk
