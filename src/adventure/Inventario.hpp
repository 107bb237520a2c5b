#pragma once

#include "adventure/Items.hpp"
#include "platform/display/Clip.hpp"
#include "story/ColumnSlots.hpp"

namespace larkmoor {

/// The item column (the inventory) at the right edge. It holds an icon for every item of both
/// sections and shows those that the player has. Each start of a section brings a new one.
class Inventario : public Clip {
public:
    /// The name of the icon tapped last; empty if none. Whoever uses the item clears it.
    std::string iconSelectedName;

    /// Sets it up, hidden, with the saved items.
    void init();

    /// The player gets an item. One that is held already, or used up, changes nothing.
    void activateIcon(std::string_view mcName);
    /// Uses up the selected item. It counts as gone from this moment, so the save of the step that
    /// it was used for no longer has it.
    void removeIcon();

    bool holds(std::string_view item) const;
    /// The items held, in the order of the art and not of the slots.
    std::vector<std::string> getActiveIcons() const;
    /// Shows these items at once, without sound and without saving.
    void setActiveIcons(const std::vector<std::string>& icons);

    /// Makes room for a riddle, and shows the button that brings it back.
    void moveAway();
    void moveIn();

private:
    Clip& caselle() const { return child("caselle"); } ///< the slots: the clip that holds the icons
    Clip& toggle() const { return child("left"); }
    Clip* findIcon(std::string_view item) const { return caselle().findChild<Clip>(item); }

    void flyIn(Clip& icon);
    void iconClickedProcess(Event& tap);
    void checkIconCombination(Clip& previous, Clip& tapped);
    void createCombinedIcon(Clip& result);
    void reOrderIcons();
    void slide(bool in);

    void createBg4Inventory();
    void RemoveBtmpBG();

    ColumnSlots slots_;
    Watched<Clip> firstIconClicked_; ///< the tap before this one
    Watched<Clip> flyingIn_;
    Watched<Clip> showingOff_;
    Watched<Clip> leaving_;
    /// Stays put on the stage while the column slides.
    Container* stillHolder_ = nullptr;
    int runningAnimations_ = 0;
};

} // namespace larkmoor
