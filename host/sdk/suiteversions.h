#pragma once

#include <cstdint>

// The suites of the host's plug-in interface, their names, and the version of each that every host
// generation (major version 16 to 25) offers. A newer generation keeps the version of the one
// before it unless a change is listed; the host offers the versions of its own generation and of the
// older generations that share its real type.

namespace hostsdk {

enum class SuiteId {
    Art,
    ArtSet,
    Path,
    PathStyle,
    MatchingArt,
    Menu,
    UnicodeString,
    MdMemory,
    StringFormatUtils,
    Runtime,
    Envelope,
    Mesh,
    MeshVertex,
    Undo,
    Document,
    Raster,
    Group,
    Artboard,
    Layer,
    Filter,
    Blocks,
};
constexpr int kSuiteCount = int(SuiteId::Blocks) + 1;
constexpr int kOldestHostMajor = 16;
constexpr int kNewestHostMajor = 25;

constexpr const char *suiteName(SuiteId id)
{
    constexpr const char *names[kSuiteCount] = {
        "AI Art Suite",
        "AI Art Set Suite",
        "AI Path Suite",
        "AI Path Style Suite",
        "AI Matching Art Suite",
        "AI Menu Suite",
        "AI Unicode String Suite",
        "AI MdMemory Suite",
        "AI String Format Utils Suite",
        "AI Runtime Suite",
        "AI Envelope Suite",
        "AI Mesh Suite",
        "AI Mesh Vertex Suite",
        "AI Undo Suite",
        "AI Document Suite",
        "AI Raster Suite",
        "AI Group Suite",
        "AI Artboard Suite",
        "AI Layer Suite",
        "AI Filter Suite",
        "SP Blocks Suite",
    };
    return names[int(id)];
}

namespace detail {
// One change of a suite's version: from this host major version on, this version.
struct VersionStep
{
    int fromMajor;
    int32_t version;
};

template<int N>
constexpr int32_t versionAt(int major, const VersionStep (&steps)[N])
{
    int32_t version = steps[0].version;
    for (const VersionStep &step : steps)
        if (major >= step.fromMajor)
            version = step.version;
    return version;
}
} // namespace detail

// The version of a suite in the given host generation (16-25).
constexpr int32_t suiteVersion(int major, SuiteId id)
{
    using detail::versionAt;
    switch (id) {
    case SuiteId::Art:
        return versionAt(
                major,
                { { 16, 1016 }, { 17, 1017 }, { 20, 1018 }, { 21, 1019 }, { 22, 1020 }, { 25, 1021 } });
    case SuiteId::ArtSet:
        return versionAt(major, { { 16, 1008 }, { 19, 1009 } });
    case SuiteId::Path:
        return versionAt(major, { { 16, 1011 }, { 21, 1012 } });
    case SuiteId::PathStyle:
        return versionAt(major, { { 16, 1013 }, { 23, 1014 } });
    case SuiteId::MatchingArt:
        return 1007;
    case SuiteId::Menu:
        return 1011;
    case SuiteId::UnicodeString:
        return versionAt(major, { { 16, 1008 }, { 25, 1009 } });
    case SuiteId::MdMemory:
        return 1003;
    case SuiteId::StringFormatUtils:
        return 1003;
    case SuiteId::Runtime:
        return versionAt(major, { { 16, 1012 }, { 24, 1013 } });
    case SuiteId::Envelope:
        return versionAt(major, { { 16, 1003 }, { 18, 1004 } });
    case SuiteId::Mesh:
        return versionAt(major, { { 16, 1005 }, { 17, 1006 } });
    case SuiteId::MeshVertex:
        return versionAt(major, { { 16, 1003 }, { 17, 1004 } });
    case SuiteId::Undo:
        return versionAt(major, { { 16, 1007 }, { 20, 1008 }, { 23, 1009 } });
    case SuiteId::Document:
        return versionAt(major, { { 16, 1014 }, { 19, 1016 }, { 24, 1017 }, { 25, 1019 } });
    case SuiteId::Raster:
        return 1010;
    case SuiteId::Group:
        return 1005;
    case SuiteId::Artboard:
        return versionAt(major, { { 16, 1003 }, { 22, 1004 } });
    case SuiteId::Layer:
        return 1013;
    case SuiteId::Filter:
        return 1004;
    case SuiteId::Blocks:
        return 2;
    }
    return 0;
}

// Whether a host generation uses a 32-bit float as its real type (only the oldest one does).
constexpr bool usesFloatReals(int major)
{
    return major == kOldestHostMajor;
}

} // namespace hostsdk
