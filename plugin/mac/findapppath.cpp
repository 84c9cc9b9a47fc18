/*
 * Finds the application bundle from the plug-in's own file path by splitting paths by hand on '/':
 * it drops the file name, then climbs out of an Extensions folder or looks beside the plug-in.
 */
#include "plugin/mac/findapppath.h"

#include "platform/modulepath.h"

namespace {

// The path without its last component, as the desktop system's path helpers give it:
// "/a/b" -> "/a", "/a" -> "/", "a" -> "".
std::string WithoutLastComponent(std::string path)
{
    // Trailing slashes go first, but a lone "/" stays, so "/a/" gives "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string LastComponent(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

namespace plugin {

std::string AppPathForPluginPath(const std::string &pluginPath)
{
    const std::string dir = WithoutLastComponent(pluginPath);
    // For ".../X.app/Contents/Resources/Extensions", three more steps up give ".../X.app".
    if (LastComponent(dir) == "Extensions")
        return WithoutLastComponent(WithoutLastComponent(WithoutLastComponent(dir)));
    // The root "/" gives "/Velumo.app" and an empty directory gives "Velumo.app", with no doubled
    // slash.
    if (dir.empty() || dir.back() == '/')
        return dir + "Velumo.app";
    return dir + "/Velumo.app";
}

std::string FindAppPath()
{
    const std::string plugin = platform::modulePathContaining(reinterpret_cast<const void *>(&FindAppPath));
    return plugin.empty() ? std::string() : AppPathForPluginPath(plugin);
}

} // namespace plugin
