#pragma once

#include "platform/display/DisplayObject.hpp"

namespace larkmoor {

/// The order of the icons down the right edge of the stage, and where each rests. Five fit at full
/// size; with more, they all move closer and shrink, so that every one stays on the stage.
class ColumnSlots {
public:
    /// Puts the icon in the next free slot at once.
    void place(DisplayObject& icon);
    /// Gives it the next free slot without moving it.
    void append(DisplayObject& icon) { icons_.push_back(&icon); }
    /// `heir` takes the slot of `icon`, or the next free one if that has none.
    void replace(const DisplayObject& icon, DisplayObject& heir);
    void remove(const DisplayObject& icon) { std::erase(icons_, &icon); }

    /// Slides every icon to its slot, which closes the gaps, but for one that is busy elsewhere.
    void settle(const DisplayObject* except = nullptr) const;

    /// Shows a new item off: its icon grows on its way from the finger to the middle of the stage.
    static void flyToCentre(DisplayObject& icon);

    static constexpr double FLIGHT_SECONDS = 0.5;
    static constexpr double FULL_SCALE = 0.7;
    static constexpr double SETTLE_SECONDS = 0.75;

private:
    Point positionOf(std::size_t slot) const;
    double pitch() const;
    double scale() const;

    std::vector<DisplayObject*> icons_;
};

} // namespace larkmoor
