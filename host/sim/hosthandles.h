#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

// What the simulated host has handed out to the plug-in and expects back: vertex handles, art
// sets, strings, memory handles and acquired suites. Counting them lets a test see leaks.
struct HostHandles
{
    struct VertexRef
    {
        int mesh;
        int column;
        int row;
    };
    std::map<int, VertexRef> vertices;
    std::map<int, std::vector<int>> artSets;
    std::map<int, std::string> strings;
    std::map<void *, void *> memory; // MdMemory handle cell -> its block
    std::set<void *> blocks;
    std::map<std::pair<std::string, int>, int> suites; // (name, version) -> times acquired
    int nextId = 1;

    // Everything not yet given back.
    int live() const;
};

} // namespace hostsim
