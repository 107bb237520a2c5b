/*
 * Runs the basement from its saved flags. Moving the ladder uncovers the target for wrapping the
 * camera, while solving the cube riddle opens the trap door independently of both. The way on
 * needs the door and the camera, in either order, and each handler saves its step first, so that
 * showProgress has redrawn the room before the sound plays.
 */
#include "scenes/Level03.hpp"

#include "riddles/cubes/CubeRiddle.hpp"

namespace larkmoor {

Level03::Level03()
    : Scene("Level03", AssetKey::LEVEL_03_FRAME01,
            {{"_bg"}, {"portello"}, {"saldatore"}, {"scala"}}) {}

void Level03::applyProgress() {
    showProgress();
    // Kept out of showProgress, which reach also calls at the moment of wrapping, when this
    // picture must still wait for the delayed call.
    if (Achievements::has(Flag::LEV03_CAMERA_WRAPPATA)) {
        showTapeWrapped();
    }
    child<CubeRiddle>("Level03_Computer").activatePuzzle("Level03");
    awaitStep(Flag::LEV03_SCALA_MOSSA, "scala_move", {this, &Level03::scalaMossa});
    awaitStep(Flag::LEV03_CAMERA_WRAPPATA, "SmartTape_use", {this, &Level03::cameraWrappata});
    awaitStep(Flag::LEV03_PORTELLONE_APERTO, CubeRiddle::BASEMENT_SOLVED,
              {this, &Level03::cubeRiddleSolved});
    awaitStep(Flag::SALDATORE, "saldatore_pick", {this, [this] { reach(Flag::SALDATORE); }});
}

void Level03::showProgress() const {
    const bool isLadderMoved = Achievements::has(Flag::LEV03_SCALA_MOSSA);
    const bool isCameraWrapped = Achievements::has(Flag::LEV03_CAMERA_WRAPPATA);
    const bool isTrapDoorOpen = Achievements::has(Flag::LEV03_PORTELLONE_APERTO);

    showIf(!isLadderMoved, {"scala_move"});
    showIf(isLadderMoved, {"scala", "SmartTape_use"});
    showIf(isCameraWrapped, {"SmartTape"});
    showIf(!isTrapDoorOpen, {"Level03_computing"});
    showIf(isTrapDoorOpen, {"portello"});
    // With the trap door open and the camera bare, the arrow stays hidden; wrapping the camera
    // then runs showProgress again and brings it up.
    showIf(isTrapDoorOpen && isCameraWrapped, {"Level03frame02_ArrowOut"});
    showIf(!Achievements::has(Flag::SALDATORE), {"saldatore", "saldatore_pick"});
}

/// The ladder is stood under the camera.
void Level03::scalaMossa() {
    reach(Flag::LEV03_SCALA_MOSSA);
    playSound(Sound::LADDER_SOUND);
}

/// The phone is hung before the lens, and then lashed on.
void Level03::cameraWrappata() {
    reach(Flag::LEV03_CAMERA_WRAPPATA);
    playSound(Sound::WRAPPA_CAM);
    // reach has already shown SmartTape; its second picture follows after 1.5 seconds.
    delayedCall(1.5, {this, &Level03::showTapeWrapped});
}

/// The trap door opens.
void Level03::cubeRiddleSolved() {
    reach(Flag::LEV03_PORTELLONE_APERTO);
    playSound(Sound::RUSTY_DOOR);
    celebrate(LKGameCenter::BASEMENT_TRAP_DOOR);
}

} // namespace larkmoor
