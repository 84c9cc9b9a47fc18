#pragma once

// Helpers shared by the simulated host's suite functions: every function the plug-in calls goes
// through call(), which logs it, answers injected failures and keeps exceptions on the host's side.

#include "host/sdk/hostcodes.h"
#include "host/sim/simhost.h"
#include "platform/mainthread.h"

#include <cstdint>
#include <iostream>
#include <stdexcept>

namespace hostsim::suites {

// Thrown inside a suite function to answer the plug-in with a host error.
struct HostError
{
    hostsdk::ErrorCode code;
};

inline SimHost &host()
{
    return SimHost::active();
}

inline SimDocument &document()
{
    return SimHost::active().document();
}

template<typename Body>
hostsdk::ErrorCode call(const char *operation, Body &&body)
{
    if (!platform::MainThread::instance().isMainThread()) {
        std::cout << "Host: " << operation << " was called off the main thread" << std::endl;
        return hostsdk::kErrorWrongThread;
    }
    try {
        if (hostsdk::ErrorCode failure = host().enter(operation))
            return failure;
        body();
        return hostsdk::kNoError;
    } catch (const HostError &error) {
        return error.code;
    } catch (const std::exception &e) {
        std::cout << "Host: " << operation << " failed: " << e.what() << std::endl;
        return hostsdk::kErrorBadParameter;
    }
}

inline void require(bool condition, hostsdk::ErrorCode code = hostsdk::kErrorBadParameter)
{
    if (!condition)
        throw HostError { code };
}

template<typename Handle>
int idOf(Handle handle)
{
    return int(reinterpret_cast<intptr_t>(handle));
}

template<typename Handle>
Handle handleOf(int id)
{
    return reinterpret_cast<Handle>(intptr_t(id));
}

// The art behind a handle; a handle the document does not hold answers kErrorBadHandle.
inline Art &artOf(hostsdk::ArtHandle handle)
{
    Art *art = document().find(idOf(handle));
    require(art != nullptr, hostsdk::kErrorBadHandle);
    return *art;
}

// The text behind a host string handle.
inline std::string &stringOf(hostsdk::UnicodeStringRef string)
{
    auto &strings = host().handles().strings;
    auto found = strings.find(idOf(string));
    require(found != strings.end(), hostsdk::kErrorBadHandle);
    return found->second;
}

template<typename R>
hostsdk::RealRectT<R> hostRect(const Box &b)
{
    return { R(b.x0), R(b.y1), R(b.x1), R(b.y0) };
}

template<typename R>
hostsdk::RealPointT<R> hostPoint(const Point &p)
{
    return { R(p.x), R(p.y) };
}

template<typename R>
Point simPoint(const hostsdk::RealPointT<R> &p)
{
    return { double(p.x), double(p.y) };
}

} // namespace hostsim::suites
