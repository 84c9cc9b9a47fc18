#include "platform/applicationlookup.h"

#include "platform/bundleinfo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace platform {

namespace {

namespace fs = std::filesystem;

bool isBundleName(const std::string &name)
{
    const std::string suffix = ".app";
    return name.size() > suffix.size()
           && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void collectBundles(const fs::path &folder, int depth, const std::string &identifier,
                    const RefusedBundle &refused, std::vector<std::string> &bundles)
{
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    for (const fs::path &entry : entries) {
        if (!fs::is_directory(entry, error))
            continue;
        if (isBundleName(entry.filename().string())) {
            const BundleInfo info(entry.string());
            if (!info.refusal().empty() && refused)
                refused(entry.string(), info.refusal());
            if (info.string("CFBundleIdentifier") == identifier)
                bundles.push_back(entry.string());
        } else if (depth > 1) {
            collectBundles(entry, depth - 1, identifier, refused, bundles);
        }
    }
}

} // namespace

std::vector<std::string> defaultApplicationFolders()
{
    const char *list = std::getenv("VELUMO_APPLICATION_FOLDERS");
    if (list == nullptr || *list == '\0')
        return { "/Applications" };
    std::vector<std::string> folders;
    std::istringstream text(list);
    for (std::string folder; std::getline(text, folder, ':');)
        if (!folder.empty())
            folders.push_back(folder);
    return folders;
}

std::vector<std::string> applicationsForBundleIdentifier(const std::string &identifier,
                                                         const std::vector<std::string> &folders,
                                                         const RefusedBundle &refused)
{
    std::vector<std::string> bundles;
    for (const std::string &folder : folders)
        collectBundles(folder, 2, identifier, refused, bundles);
    return bundles;
}

} // namespace platform
