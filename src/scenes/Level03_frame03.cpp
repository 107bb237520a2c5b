/*
 * Ends the story by swapping the solved cable riddle for the open door and the closing screen.
 */
#include "scenes/Level03_frame03.hpp"

#include "riddles/cable/CableRiddle.hpp"

namespace larkmoor {

Level03_frame03::Level03_frame03()
    : Scene("Level03", AssetKey::LEVEL_03_FRAME03, {{"_bg"}, {"porta_game_over"}}) {}

void Level03_frame03::applyProgress() {
    // No flag stands behind this step, so it is heard on every visit.
    hear(CableRiddle2::COMPLETED, {this, &Level03_frame03::cableRiddleCompleted});
}

void Level03_frame03::cableRiddleCompleted() {
    hide("Level03_riddle");
    show("porta_game_over");
    show("game_over");
    playSound(Sound::RUSTY_DOOR);
    // Reported without celebrate, which would also bring up the progress window.
    report(LKGameCenter::GAME_ORIGINAL_COMPLETED);
}

} // namespace larkmoor
