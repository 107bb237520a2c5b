#pragma once

#include "platform/display/Clip.hpp"
#include "story/ColumnSlots.hpp"

namespace larkmoor::episodes {

class Main;

/// The instance name of an item's icon.
inline std::string iconOf(std::string_view item) {
    return std::string("INVENTORY_").append(item);
}

/// The item bar at the right edge. It has an icon for every item of the episode: hidden until the
/// item is gained, and taken out for good when it is used up.
class Inventory : public Container {
public:
    Inventory(Main& main, const std::shared_ptr<DisplayObject>& inventoryAssets);

    /// The player gets an item. One that is held already, or used up, changes nothing.
    void activateIcon(std::string_view name);
    /// Merges it with the selected icon if the two make a recipe, and otherwise selects it.
    void selectIcon(std::string_view name);
    /// Uses the item up, if it is the selected one.
    bool thisItemCanBeUsed(std::string_view item);

    /// Null unless the player holds it.
    Clip* heldIcon(std::string_view name) const;
    /// In the order of the art, and not of the slots.
    std::vector<std::string> getActiveIcons() const;
    /// Shows them at once, without saving. A name that is no icon's is skipped.
    void setActiveIcons(const std::vector<std::string>& names);

private:
    Clip* revealIcon(std::string_view name);
    void locateIcon();
    bool checkIconCombination(std::string_view tapped);
    void select(std::string_view name);
    void removeIcon(std::string_view name);

    Main& main_;
    Clip& caselle_; ///< the slots: the clip that holds the icons
    ColumnSlots slots_;
    std::string iconSelectedName_;
    Watched<Clip> flyingIn_;
};

} // namespace larkmoor::episodes
