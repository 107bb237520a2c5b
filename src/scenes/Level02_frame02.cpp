/*
 * Runs the washroom from two saved flags, one for the opened cistern and one for the cylinder
 * taken; each action saves its flag through reach, which redraws the room from both.
 */
#include "scenes/Level02_frame02.hpp"

namespace larkmoor {

Level02_frame02::Level02_frame02()
    : Scene("Level02", AssetKey::LEVEL_02_FRAME02, {{"_bg"}, {"bombola"}, {"cassettatoilette"}}) {}

void Level02_frame02::applyProgress() {
    showProgress();
    awaitStep(Flag::BOMBOLA, "bombola_pick", {this, [this] { reach(Flag::BOMBOLA); }});
    // Heard whatever the flags say, unlike the awaited step above; showProgress hides the
    // screwdriver's target once the lid is off.
    hear("cacciavite_use", {this, &Level02_frame02::sbloccaCassettaToilette});
    hear("cacciavite_try2use", {this, [] { playSound(Sound::TOILETTE_SOUND); }});
}

void Level02_frame02::showProgress() const {
    const bool isCisternOpen = Achievements::has(Flag::LEV02_CASSETTA_TOILETTE_APERTA);
    showIf(!isCisternOpen, {"cacciavite_use"}); // the lid, which lies over the cylinder
    showIf(isCisternOpen, {"cassettatoilette"});
    showIf(!Achievements::has(Flag::BOMBOLA), {"bombola", "bombola_pick"});
}

/// The cistern's lid is unscrewed.
void Level02_frame02::sbloccaCassettaToilette() {
    reach(Flag::LEV02_CASSETTA_TOILETTE_APERTA);
}

} // namespace larkmoor
