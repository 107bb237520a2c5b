/*
 * Runs the corridor, whose puzzles each set one achievement flag. applyProgress shows the present
 * state and then names the event that each step waits for, be it a keypad code, a hotspot or a
 * solved riddle. The handlers set no scenery themselves: they pass their flag to reach and add
 * sounds or a celebration, while showProgress derives the look from the flags.
 */
#include "scenes/Level02.hpp"

#include "platform/time/Tweens.hpp"
#include "riddles/cable/CableRiddle.hpp"
#include "riddles/cubes/CubeRiddle.hpp"

namespace larkmoor {

Level02::Level02()
    : Scene("Level02", AssetKey::LEVEL_02_FRAME01,
            {{"_bg"}, {"armadietto"}, {"tombino"}, {"porta_cella"}, {"leva"}, {"sgabuzzino"}}) {}

void Level02::applyProgress() {
    showProgress();
    awaitStep(Flag::LEV02_ARMADIETTO_APERTO, "1212", {this, &Level02::armadiettoUnlock});
    awaitStep(Flag::LEVA, "leva_pick", {this, [this] { reach(Flag::LEVA); }});
    awaitStep(Flag::LEV02_TOMBINO_APERTO, "leva_use", {this, &Level02::apriTombino});
    awaitStep(Flag::LEV02_CABLE_RIDDLDE_COMPLETATO, CableRiddle::COMPLETED,
              {this, &Level02::cableRiddleCompleted});
    awaitStep(Flag::LEV02_COMP_RIDDLE_RISOLTO, CubeRiddle::CORRIDOR_SOLVED,
              {this, &Level02::computerRiddleUnlocked});
    awaitStep(Flag::LEV02_SGABUZZINO_APERTO, "6643", {this, &Level02::sgabuzzinoUnlocked});
    // The terminal has no series until it is told its area, and its boards and success event both
    // come from there.
    child<CubeRiddle>("Level02_Computer").activatePuzzle("Level02");

    // Looked up after showProgress has chosen the frame of CamLuce, and left alone if there is no
    // glow. It swings from 0.5 to 0.95 and back, 0.3 seconds each way.
    if (DisplayObject* redGlow = child("CamLuce").findChild("_redGlow")) {
        redGlow->alpha = 0.5;
        tween(*redGlow, 0.3, {.alpha = 0.95}, {.repeat = Motion::ENDLESS, .yoyo = true});
    }
}

// Works from the flags alone and changes none, so it can be run again after any step, in whatever
// order they were reached.
void Level02::showProgress() const {
    const bool isLockerOpen = Achievements::has(Flag::LEV02_ARMADIETTO_APERTO);
    const bool isManholeOpen = Achievements::has(Flag::LEV02_TOMBINO_APERTO);
    const bool isCameraOff = Achievements::has(Flag::LEV02_CABLE_RIDDLDE_COMPLETATO);
    const bool isCellOpen = Achievements::has(Flag::LEV02_COMP_RIDDLE_RISOLTO);

    // The open locker holds a second hotspot for the keypad, which leaves its shelves free.
    showIf(!isLockerOpen, {"Level02_code"});
    showIf(isLockerOpen, {"armadietto", "leva_pick"});
    // Once taken, the lever goes while the locker stays open.
    showIf(isLockerOpen && !Achievements::has(Flag::LEVA), {"leva"});
    showIf(isLockerOpen && !isCellOpen, {"Level02_computing"});

    showIf(!isManholeOpen, {"leva_use"});
    showIf(isManholeOpen, {"tombino"});
    showIf(!isCameraOff, {"Level02_riddle"});
    child("CamLuce").goToFrame(isCameraOff ? 2 : 1);

    showIf(isCellOpen, {"porta_cella"});
    // The way on needs both riddles: with the cell open and the camera still on, the open door
    // shows but no arrow.
    showIf(isCellOpen && isCameraOff, {"Level02frame02_ArrowOut"});
    showIf(Achievements::has(Flag::LEV02_SGABUZZINO_APERTO), {"sgabuzzino", "Level03_ArrowOut"});
}

/// The first code opens the locker.
void Level02::armadiettoUnlock() {
    reach(Flag::LEV02_ARMADIETTO_APERTO);
}

/// The manhole cover gives way to the lever.
void Level02::apriTombino() {
    reach(Flag::LEV02_TOMBINO_APERTO);
    playSound(Sound::OPEN_MANHOLE);
}

/// The camera goes dark.
void Level02::cableRiddleCompleted() {
    inventory().moveIn();
    reach(Flag::LEV02_CABLE_RIDDLDE_COMPLETATO);
    playSound(Sound::POWER_DOWN);
    celebrate(LKGameCenter::CABLE_RIDDLE_COMPLETED);
}

/// The cell door slides open.
void Level02::computerRiddleUnlocked() {
    // The terminal closes before it sends its success, so it no longer covers the door when this
    // runs.
    reach(Flag::LEV02_COMP_RIDDLE_RISOLTO);
    playSound(Sound::COMPUTER_OK);
    playSound(Sound::JAIL_OPEN);
    celebrate(LKGameCenter::COMPUTER_CUBE_RIDDLE_COMPLETED);
}

/// The second code opens the storeroom, where the stairs go down.
void Level02::sgabuzzinoUnlocked() {
    // This flag alone brings both the open storeroom and the arrow to Level03; neither the camera
    // nor the cell is asked for.
    reach(Flag::LEV02_SGABUZZINO_APERTO);
}

} // namespace larkmoor
