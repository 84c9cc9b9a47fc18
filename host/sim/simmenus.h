#pragma once

#include <string>
#include <vector>

namespace hostsim {

// The simulated host's menus: named groups (the host's own, and those plug-ins add as submenus of
// their items) holding items in the order they were added.
class SimMenus
{
public:
    struct Item
    {
        int id;
        std::string name;
        std::string group;
        std::string text;
        int options;
        bool enabled = true;
        std::string submenu; // the group shown under the item, if any
    };

    SimMenus();

    // The new item's id, or 0 when the group does not exist.
    int addItem(const std::string &name, const std::string &group, const std::string &text, int options);
    // Adds the group as the item's submenu; false when the item is unknown or the group exists.
    bool addSubmenu(const std::string &group, int item);
    Item *item(int id);
    // The item with this text; std::runtime_error when none or several have it.
    Item &itemByText(const std::string &text);
    const std::vector<Item> &items() const { return mItems; }
    bool hasGroup(const std::string &group) const;

    // The menus as indented text: groups, their items, "(disabled)" where so, submenus below items.
    std::string describe() const;

private:
    void describeGroup(const std::string &group, int depth, std::string &out) const;

    std::vector<std::string> mGroups;
    std::vector<std::string> mTopGroups;
    std::vector<Item> mItems;
};

} // namespace hostsim
