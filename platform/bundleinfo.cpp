#include "platform/bundleinfo.h"

#include "platform/regularfile.h"

#include <cctype>
#include <fcntl.h>

namespace platform {

namespace {

const char infoPlist[] = "Contents/Info.plist";

// Reads the whole file at `path` below `folder` into `text` when it is a regular file of at most
// `limit` bytes, reading no further than just past the limit, so that a file growing while it is
// read is refused too. Returns the refusal, empty when the text was read or there is no file.
std::string readRegularFile(int folder, const std::string &path, std::size_t limit, std::string &text)
{
    RegularFile file(folder, path);
    if (file.state() == RegularFile::State::Missing)
        return {};
    std::string bytes;
    if (!file.read(limit + 1, bytes))
        return file.refusal();
    if (bytes.size() > limit)
        return "is larger than " + std::to_string(limit) + " bytes";
    text = std::move(bytes);
    return {};
}

} // namespace

BundleInfo::BundleInfo(const std::string &bundlePath)
    : refusal_(readRegularFile(AT_FDCWD, bundlePath + "/" + infoPlist, maximumInfoPlistSize, text_))
{ }

BundleInfo::BundleInfo(int bundle) : refusal_(readRegularFile(bundle, infoPlist, maximumInfoPlistSize, text_))
{ }

std::string BundleInfo::string(const std::string &key) const
{
    const std::string keyElement = "<key>" + key + "</key>";
    auto at = text_.find(keyElement);
    if (at == std::string::npos)
        return {};
    at += keyElement.size();
    while (at < text_.size() && std::isspace(static_cast<unsigned char>(text_[at])))
        ++at;
    const std::string open = "<string>";
    if (text_.compare(at, open.size(), open) != 0)
        return {};
    at += open.size();
    const auto end = text_.find("</string>", at);
    if (end == std::string::npos)
        return {};
    return text_.substr(at, end - at);
}

std::string bundleInfoString(const std::string &bundlePath, const std::string &key)
{
    return BundleInfo(bundlePath).string(key);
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
