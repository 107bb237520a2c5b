/*
 * Opens the passage's lock in a single step, saved under one flag that brings up both the cut lock
 * and the arrow out.
 */
#include "scenes/Level03_frame02.hpp"

namespace larkmoor {

Level03_frame02::Level03_frame02()
    : Scene("Level03", AssetKey::LEVEL_03_FRAME02, {{"_bg"}, {"serratura"}}) {}

void Level03_frame02::applyProgress() {
    showProgress();
    // Once the step is saved, a new visit sets up no listener for it.
    awaitStep(Flag::LEV03_PORTA_SBLOCCATA, "SaldaGas_use",
              {this, &Level03_frame02::portaSbloccata});
}

void Level03_frame02::showProgress() const {
    showIf(Achievements::has(Flag::LEV03_PORTA_SBLOCCATA),
           {"serratura", "Level03frame03_ArrowOut"});
}

/// The welding gun cuts through the lock.
void Level03_frame02::portaSbloccata() {
    reach(Flag::LEV03_PORTA_SBLOCCATA);
    playSound(Sound::USE_WELDER);
    celebrate(LKGameCenter::BASEMENT_LOCK_UNLOCKED);
}

} // namespace larkmoor
