/*
 * Keeps what the player holds in the icons themselves: a visible icon is held, a hidden one is
 * still to be gained, and one no longer in caselle_ is used up. Gaining an item goes through
 * revealIcon and then to a slot, at once or after a flight. Using one up goes through removeIcon,
 * for a recipe or for a hotspot.
 */
#include "episodes/Inventory.hpp"

#include "episodes/Main.hpp"
#include "platform/time/Clock.hpp"

#include <utility>

namespace larkmoor::episodes {

Inventory::Inventory(Main& main, const std::shared_ptr<DisplayObject>& inventoryAssets)
    : main_(main), caselle_(dynamic_cast<Clip&>(addChild(inventoryAssets)).child("caselle")) {
    for (const auto& icon : caselle_.children()) {
        icon->visible = false;
        dynamic_cast<Clip&>(*icon).childrenTakeTaps = false;
    }
    select("");
    caselle_.parent()->child("left").moveTo({700, 225});
}

Clip* Inventory::heldIcon(std::string_view name) const {
    Clip* icon = caselle_.findChild<Clip>(name);
    return icon != nullptr && icon->visible ? icon : nullptr;
}

std::vector<std::string> Inventory::getActiveIcons() const {
    std::vector<std::string> names;
    for (const auto& icon : caselle_.children()) {
        if (icon->visible) {
            names.push_back(icon->name);
        }
    }
    return names;
}

void Inventory::setActiveIcons(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name that is listed twice gets one slot, as the icon is no longer hidden the second
        // time.
        if (Clip* icon = revealIcon(name)) {
            slots_.place(*icon);
        }
    }
}

/// Null unless there is such an icon, and it was hidden.
Clip* Inventory::revealIcon(std::string_view name) {
    Clip* icon = caselle_.findChild<Clip>(name);
    return icon != nullptr && !std::exchange(icon->visible, true) ? icon : nullptr;
}

void Inventory::activateIcon(std::string_view name) {
    Clip* icon = revealIcon(name);
    if (icon == nullptr) {
        return;
    }
    // One icon flies at a time. An item gained during a flight goes straight to its slot, so
    // flyingIn_ still names the icon that locateIcon has to place.
    if (flyingIn_) {
        slots_.place(*icon);
    } else {
        flyingIn_ = icon;
        ColumnSlots::flyToCentre(*icon);
        // Bound to the icon, which a quick player may use up in mid-air.
        delayedCall(ColumnSlots::FLIGHT_SECONDS, {icon, [this] { locateIcon(); }});
    }
    // This comes after the icon is shown, because a save records the bar as it stands.
    main_.achievements.iconGained(name);
}

void Inventory::locateIcon() {
    slots_.append(*std::exchange(flyingIn_, {}).get());
    slots_.settle();
}

void Inventory::selectIcon(std::string_view name) {
    select(checkIconCombination(name) ? "" : name);
}

void Inventory::select(std::string_view name) {
    iconSelectedName_ = name;
    for (const auto& icon : caselle_.children()) {
        static_cast<Clip&>(*icon).goToFrame(icon->name == name ? "CLICKED" : "START");
    }
}

bool Inventory::checkIconCombination(std::string_view tapped) {
    constexpr double DIALOG_DELAY = 1;
    for (const Recipe& recipe : main_.tables.recipes) {
        const std::string one = iconOf(recipe.one);
        const std::string other = iconOf(recipe.other);
        // The order of the taps does not matter: either part may be the selected one.
        if ((iconSelectedName_ == one && tapped == other) ||
            (iconSelectedName_ == other && tapped == one)) {
            // Both parts go before the result comes, so that no save made from here on holds them
            // beside it.
            removeIcon(one);
            removeIcon(other);
            // For a result called "rope", the dialog's id is "INVENTORY_rope-MergeIcons".
            main_.dialogs->callDialog(iconOf(recipe.result) + "-MergeIcons", DIALOG_DELAY);
            activateIcon(iconOf(recipe.result));
            main_.achievements.saveIcons();
            return true;
        }
    }
    return false;
}

bool Inventory::thisItemCanBeUsed(std::string_view item) {
    if (iconSelectedName_ != iconOf(item)) {
        return false;
    }
    // removeIcon is given a view of iconSelectedName_, so the selection may be cleared only
    // afterwards.
    removeIcon(iconSelectedName_);
    select("");
    return true;
}

void Inventory::removeIcon(std::string_view name) {
    Clip& icon = caselle_.child(name);
    slots_.remove(icon);
    // The icon is taken out and not just hidden, so revealIcon cannot find it and give the item
    // again. Its slot is freed first, while the reference is sure to be good.
    icon.removeFromParent();
    slots_.settle();
}

} // namespace larkmoor::episodes
