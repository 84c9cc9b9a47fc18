#include "platform/bundleinfo.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace platform {

std::string bundleInfoString(const std::string &bundlePath, const std::string &key)
{
    std::ifstream file(bundlePath + "/Contents/Info.plist");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string keyElement = "<key>" + key + "</key>";
    auto at = text.find(keyElement);
    if (at == std::string::npos)
        return {};
    at += keyElement.size();
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const std::string open = "<string>";
    if (text.compare(at, open.size(), open) != 0)
        return {};
    at += open.size();
    const auto end = text.find("</string>", at);
    if (end == std::string::npos)
        return {};
    return text.substr(at, end - at);
}

std::string bundleDisplayName(const std::string &bundlePath)
{
    std::string path = bundlePath;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = ".app";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

} // namespace platform
