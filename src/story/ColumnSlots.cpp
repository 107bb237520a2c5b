/*
 * Keeps the column's icons in order, as pointers it does not own, and works out each position and
 * size from their number. Only place and settle move icons to their slots, the one at once and the
 * other by sliding; after append, replace or remove, the column looks the same until one of them
 * runs.
 */
#include "story/ColumnSlots.hpp"

#include "platform/display/Container.hpp"
#include "platform/time/Tweens.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

constexpr double COLUMN_X = 760;
constexpr double FULL_PITCH = 80;
constexpr std::size_t FULL_SIZE_SLOTS = 5;
constexpr double CROWDED_MARGIN = 5;

} // namespace

void ColumnSlots::place(DisplayObject& icon) {
    append(icon);
    // In a crowded column a newcomer moves all the others.
    const std::size_t first = icons_.size() > FULL_SIZE_SLOTS ? 0 : icons_.size() - 1;
    for (std::size_t slot = first; slot < icons_.size(); ++slot) {
        // A slide still under way would pull the icon off the position set next.
        stopTweens(*icons_[slot]);
        icons_[slot]->moveTo(positionOf(slot));
        icons_[slot]->setScale(scale());
    }
}

void ColumnSlots::replace(const DisplayObject& icon, DisplayObject& heir) {
    const auto slot = std::ranges::find(icons_, &icon);
    if (slot != icons_.end()) {
        *slot = &heir;
    } else {
        append(heir);
    }
}

void ColumnSlots::settle(const DisplayObject* except) const {
    for (std::size_t slot = 0; slot < icons_.size(); ++slot) {
        // The skipped icon still counts, so its slot stays open for it.
        if (icons_[slot] != except) {
            const auto [x, y] = positionOf(slot);
            tween(*icons_[slot], SETTLE_SECONDS, {.x = x, .y = y, .scale = scale()},
                  {.ease = ease::expoOut});
        }
    }
}

void ColumnSlots::flyToCentre(DisplayObject& icon) {
    // The pointer is taken in the parent's coordinates, as positions are; the icon must already
    // have a parent.
    icon.moveTo(icon.parent()->pointer());
    icon.setScale(0);
    tween(icon, FLIGHT_SECONDS, {.x = STAGE_CENTRE.x, .y = STAGE_CENTRE.y, .scale = 1.5},
          {.ease = ease::expoOut});
}

Point ColumnSlots::positionOf(std::size_t slot) const {
    // Up to five icons stand at 80, 160 and so on to 400. In a crowded column the first and last
    // icons' cells end 5 from the top and bottom of the stage.
    const double first =
        icons_.size() > FULL_SIZE_SLOTS ? CROWDED_MARGIN + pitch() / 2 : FULL_PITCH;
    return {COLUMN_X, first + double(slot) * pitch()};
}

double ColumnSlots::pitch() const {
    // Needs at least one icon, which holds because it is reached only from loops over them.
    return std::min(FULL_PITCH, (STAGE_HEIGHT - 2 * CROWDED_MARGIN) / double(icons_.size()));
}

double ColumnSlots::scale() const {
    // Shrinks with the pitch: at a pitch of 60 the scale is 0.7 * 60 / 80 = 0.525.
    return FULL_SCALE * (pitch() / FULL_PITCH);
}

} // namespace larkmoor
