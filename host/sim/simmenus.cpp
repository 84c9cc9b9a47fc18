/*
 * Keeps menu groups and items in flat vectors. Each item's id is its position plus one, so lookup
 * by id is an index. A submenu is a new group tied to an item, and describe starts from the host's
 * three groups and recurses into each item's submenu.
 */
#include "host/sim/simmenus.h"

#include <algorithm>
#include <stdexcept>

namespace hostsim {

// mTopGroups is copied before any submenu exists, so describe starts only from these three groups.
SimMenus::SimMenus() : mGroups({ "Objects Paths", "Objects Envelope", "Filters" }), mTopGroups(mGroups) { }

bool SimMenus::hasGroup(const std::string &group) const
{
    return std::find(mGroups.begin(), mGroups.end(), group) != mGroups.end();
}

int SimMenus::addItem(const std::string &name, const std::string &group, const std::string &text, int options)
{
    if (!hasGroup(group))
        return 0;
    // Ids start at 1, leaving 0 to mean a missing group; the third item gets id 3 at index 2.
    const int id = int(mItems.size()) + 1;
    mItems.push_back({ id, name, group, text, options, true, std::string() });
    return id;
}

bool SimMenus::addSubmenu(const std::string &group, int itemId)
{
    Item *owner = item(itemId);
    // Each item takes at most one submenu, and group names stay unique across all groups.
    if (!owner || !owner->submenu.empty() || group.empty() || hasGroup(group))
        return false;
    mGroups.push_back(group);
    owner->submenu = group;
    return true;
}

SimMenus::Item *SimMenus::item(int id)
{
    // An id of 0, a negative id or an id past the end gives null.
    return id >= 1 && id <= int(mItems.size()) ? &mItems[size_t(id - 1)] : nullptr;
}

SimMenus::Item &SimMenus::itemByText(const std::string &text)
{
    Item *found = nullptr;
    for (Item &candidate : mItems) {
        if (candidate.text != text)
            continue;
        // The scan continues after a match, so a duplicate text is found wherever it is.
        if (found)
            throw std::runtime_error("More than one menu item reads \"" + text + "\"");
        found = &candidate;
    }
    if (!found)
        throw std::runtime_error("No menu item reads \"" + text + "\"");
    return *found;
}

std::string SimMenus::describe() const
{
    std::string out;
    for (const std::string &group : mTopGroups) {
        out += group + "\n";
        describeGroup(group, 1, out);
    }
    return out;
}

void SimMenus::describeGroup(const std::string &group, int depth, std::string &out) const
{
    for (const Item &item : mItems) {
        if (item.group != group)
            continue;
        // Depth 1 indents two spaces and a submenu's items four; " >" marks an item that has a
        // submenu.
        out += std::string(size_t(depth) * 2, ' ') + item.text + (item.enabled ? "" : " (disabled)")
               + (item.submenu.empty() ? "" : " >") + "\n";
        if (!item.submenu.empty())
            describeGroup(item.submenu, depth + 1, out);
    }
}

} // namespace hostsim
