#pragma once

#include "host/sdk/appsuites.h"
#include "host/sdk/artsuites.h"
#include "host/sdk/meshsuites.h"
#include "host/sdk/suiteversions.h"

#include <type_traits>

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

static_assert(std::is_same<Real, float>::value == usesFloatReals(kHostMajor), "one real type per generation");

using RealPoint = RealPointT<Real>;
using RealRect = RealRectT<Real>;
using PathSegment = PathSegmentT<Real>;
using HostColour = HostColourT<Real>;
using PathStyle = PathStyleT<Real>;

using ArtSuite = ArtSuiteT<Real>;
using PathSuite = PathSuiteT<Real>;
using PathStyleSuite = PathStyleSuiteT<Real>;
using MeshSuite = MeshSuiteT<Real>;
using MeshVertexSuite = MeshVertexSuiteT<Real>;
using ArtboardSuite = ArtboardSuiteT<Real>;

// The version of a suite that this generation offers and a plug-in build acquires.
constexpr int32_t versionOf(SuiteId id)
{
    return suiteVersion(kHostMajor, id);
}

} // namespace hostsdk
