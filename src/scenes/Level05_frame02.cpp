/*
 * Clears a pile of five boxes one tap at a time and saves only the end of it, when the batteries
 * are found.
 */
#include "scenes/Level05_frame02.hpp"

namespace larkmoor {

Level05_frame02::Level05_frame02()
    : Scene("Level05", AssetKey::LEVEL_05_FRAME02,
            {{"_bg"}, {.name = "cartoni_anim", .pictures = 5, .lastOnTop = true}}) {}

void Level05_frame02::applyProgress() {
    inventory().moveIn();
    showProgress();
    child("cartoni_animazione").listen(events::TAP, {this, &Level05_frame02::muoviCartoni});
}

void Level05_frame02::showProgress() const {
    if (Achievements::has(Flag::BATTERIE)) {
        showIf(false, {"cartoni_anim", "cartoni_animazione"});
    }
}

/// The top box is taken away; with the last come the batteries.
void Level05_frame02::muoviCartoni() {
    Clip& pile = child("cartoni_anim");
    // The last child lies on top, and lastOnTop put the fifth picture there, so the boxes go from
    // the fifth to the first.
    pile.removeChild(*pile.children().back());
    if (pile.children().empty()) {
        inventory().activateIcon(Item::batterie);
        // showProgress now hides the tap target, as another tap would call back() on an empty
        // pile.
        reach(Flag::BATTERIE);
    } else {
        playSound(Sound::CARDBOARD_SOUND);
    }
}

} // namespace larkmoor
