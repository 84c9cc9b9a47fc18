#pragma once

// The host major versions the plug-in is built for, each with the key that names its build,
// "velumo-<key>.aip". The build reads this table too (cmake/VelumoPluginKeys.cmake), so it is the
// project's only list of them: keep each row a plain { major, "key" }.
struct PluginVersionKey
{
    int major;
    const char *key;
};

inline constexpr PluginVersionKey pluginVersionKeys[] = {
    { 16, "cs6" },  { 17, "cc" },   { 18, "2014" }, { 19, "2015" }, { 20, "2015.3" },
    { 21, "2017" }, { 22, "2018" }, { 23, "2019" }, { 24, "2020" }, { 25, "2021" },
};
