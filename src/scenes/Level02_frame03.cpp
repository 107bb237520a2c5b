/*
 * Runs the neighbour's cell, where the towel is handed over and the radio taken, each saved under
 * a flag of its own.
 */
#include "scenes/Level02_frame03.hpp"

namespace larkmoor {

Level02_frame03::Level02_frame03()
    : Scene("Level02", AssetKey::LEVEL_02_FRAME03,
            {{"_bg"}, {"radio"}, {"Level02_actor_alt"}, {"Level02_asciugamano"}}) {}

void Level02_frame03::applyProgress() {
    showProgress();
    // Restored from the flag on each visit, because the handler that sets it otherwise is not
    // awaited again once the towel is given.
    alt_unlocked = Achievements::has(Flag::LEV02_ASCIUGAMANO_DATO);
    awaitStep(Flag::LEV02_ASCIUGAMANO_DATO, "asciugamano_use",
              {this, &Level02_frame03::asciugamanoToPrisoner});
    awaitStep(Flag::RADIO, "radio_pick", {this, [this] { reach(Flag::RADIO); }});
}

void Level02_frame03::showProgress() const {
    showIf(Achievements::has(Flag::LEV02_ASCIUGAMANO_DATO), {"Level02_asciugamano"});
    // The child is radio_pick_alt, though the event awaited above is radio_pick.
    showIf(!Achievements::has(Flag::RADIO), {"radio", "radio_pick_alt"});
}

/// He has the towel, and no longer minds the radio.
void Level02_frame03::asciugamanoToPrisoner() {
    alt_unlocked = true;
    reach(Flag::LEV02_ASCIUGAMANO_DATO);
}

} // namespace larkmoor
