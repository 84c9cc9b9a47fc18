#include "platform/applicationlookup.h"

#include "platform/bundleinfo.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

bool isBundleName(const std::string &name)
{
    const std::string suffix = ".app";
    return name.size() > suffix.size()
           && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One walk through the application folders.
struct Walk
{
    const std::vector<std::string> &identifiers;
    const RefusedBundle &refused;
    // The bundles read so far, by what they are on disk, so that no path reads one twice, each with
    // its place in `found`, or `notFound` when it is no application looked for.
    std::map<FileIdentity, std::size_t> seen;
    std::vector<FoundApplication> found;
};

constexpr std::size_t notFound = std::numeric_limits<std::size_t>::max();

// A bundle's folder held open after one look-up of its path, following links. What the bundle is
// on disk and its information are both read from this folder, so that nothing exchanged at the path
// in between pairs one bundle's identity with another's information.
class HeldBundle
{
public:
    explicit HeldBundle(const fs::path &path)
        : descriptor_(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
        struct stat status;
        if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0)
            identity_ = FileIdentity::of(status);
        else
            close();
    }
    ~HeldBundle() { close(); }
    HeldBundle(const HeldBundle &) = delete;
    HeldBundle &operator=(const HeldBundle &) = delete;

    // A folder is held.
    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    FileIdentity identity() const { return identity_; }

private:
    void close()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }

    int descriptor_;
    FileIdentity identity_;
};

// `link` is the first symbolic link passed on the way to `folder`, empty when none was.
void collectBundles(const fs::path &folder, int depth, const std::string &applicationFolder,
                    const std::string &link, Walk &walk)
{
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    for (const fs::path &entry : entries) {
        struct stat own;
        const bool isLink = ::lstat(entry.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
        const std::string entryLink = link.empty() && isLink ? entry.string() : link;
        if (!isBundleName(entry.filename().string())) {
            struct stat status;
            if (depth > 1 && ::stat(entry.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                collectBundles(entry, depth - 1, applicationFolder, entryLink, walk);
            continue;
        }
        const HeldBundle bundle(entry);
        if (!bundle.isOpen())
            continue;
        const auto [seen, first] = walk.seen.emplace(bundle.identity(), notFound);
        if (!first) {
            // Reached again: a path without a link takes the place of one through a link, so that
            // the application is listed under its own path, which no link can move.
            if (seen->second != notFound && entryLink.empty() && !walk.found[seen->second].link.empty()) {
                FoundApplication &listed = walk.found[seen->second];
                listed.path = entry.string();
                listed.folder = applicationFolder;
                listed.link.clear();
            }
            continue;
        }
        const BundleInfo info(bundle.descriptor());
        if (!info.refusal().empty() && walk.refused)
            walk.refused(entry.string(), info.refusal());
        const std::string identifier = info.string("CFBundleIdentifier");
        if (std::find(walk.identifiers.begin(), walk.identifiers.end(), identifier)
            != walk.identifiers.end()) {
            seen->second = walk.found.size();
            walk.found.push_back({ entry.string(), applicationFolder, identifier,
                                   info.string("CFBundleVersion"), entryLink, bundle.identity() });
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

std::vector<FoundApplication> applicationsForBundleIdentifiers(const std::vector<std::string> &identifiers,
                                                               const std::vector<std::string> &folders,
                                                               const RefusedBundle &refused)
{
    Walk walk { identifiers, refused, {}, {} };
    for (const std::string &folder : folders)
        collectBundles(folder, 2, folder, {}, walk);
    const auto rank = [&identifiers](const FoundApplication &application) {
        return std::find(identifiers.begin(), identifiers.end(), application.identifier)
               - identifiers.begin();
    };
    std::stable_sort(
            walk.found.begin(), walk.found.end(),
            [&rank](const FoundApplication &a, const FoundApplication &b) { return rank(a) < rank(b); });
    return walk.found;
}

} // namespace platform
