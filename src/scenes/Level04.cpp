#include "scenes/Level04.hpp"

#include "riddles/computer/ComputerRiddles.hpp"
#include "riddles/computer/HexagonRiddle.hpp"
#include "riddles/computer/SpheresRiddle.hpp"
#include "scenes/PrisonerAnim.hpp"

namespace larkmoor {

Level04::Level04()
    : Scene("Level04", AssetKey::LEVEL_04_FRAME01,
            {{"_bg"},
             {"Level04_actor_alt"},
             {"paper"},
             {"Level04_animation", 7},
             {"prisoner_paper_floor"},
             {"cella_move"},
             {"armadietto"}}) {}

ComputerRiddles& Level04::computer() const {
    return child<ComputerRiddles>("Level04_Computer");
}

void Level04::applyProgress() {
    // The locker shuts behind the player, so its code is typed anew on each visit.
    showIf(false, {"armadietto", "Level04_computing", "Level04_animation", "Level04_actor_alt"});
    showDoors();
    showTornPaper();

    awaitStep(Flag::LEV04_RADIO_USATA, "BatterRadio_use", {this, &Level04::radio2ThePrisoner});
    awaitStep(Flag::LEV04_RADIO_USATA, "BatterRadio_try2use", {this, &Level04::prisonerSayNo});
    awaitStep(Flag::LEV05_CELLA_APERTA, "0392", {this, &Level04::hexagonRiddle});
    awaitStep(Flag::LEV05_CELLA_APERTA, HexagonRiddle::SOLVED,
              {this, &Level04::hexagonRiddleSolved});
    awaitStep(Flag::LEV04_CELLA_APERTA, "3205", {this, &Level04::armadiettoUnlocked});
    awaitStep(Flag::LEV04_CELLA_APERTA, SpheresRiddle::SOLVED,
              {this, &Level04::sphereRiddleSolved});
    hear("Level04_ActivateComputerRiddle", {this, &Level04::initCompRiddle});
    hear("paper_look", {this, [this] { show("_puzzleFoglietti"); }});
}

void Level04::showDoors() const {
    const bool isCellOpen = Achievements::has(Flag::LEV04_CELLA_APERTA);
    showIf(isCellOpen, {"cella_move", "Level04frame02_ArrowOut"});
    // The codes may come in either order, so the keypad is needed until both have done their work.
    showIf(!isCellOpen || !Achievements::has(Flag::LEV05_CELLA_APERTA), {"Level04_code"});
}

void Level04::showTornPaper() const {
    showIf(Achievements::has(Flag::LEV04_RADIO_USATA),
           {"prisoner_paper_floor", "paper", "paper_look"});
}

void Level04::prisonerSayNo() {
    hide("BatterRadio_use");
    show("Level04_actor_alt");
    if (!Achievements::has(Flag::LEV04_RADIO_USATA)) {
        playSound(Sound::NO_SOUND);
    }
    delayedCall(1, {this, &Level04::prisonerSayNoDelay});
}

void Level04::prisonerSayNoDelay() const {
    show("BatterRadio_use");
    hide("Level04_actor_alt");
}

/// He takes the radio, and tears up the note that he was to give for it.
void Level04::radio2ThePrisoner() {
    reach(Flag::LEV04_RADIO_USATA);
    child<PrisonerAnim>("Level04_animation").tearPaper({this, &Level04::showTornPaper});
}

/// The torn note's code opens the locker on the spheres. The note leaves the floor, but its scraps
/// can still be looked at there.
void Level04::armadiettoUnlocked() const {
    computer().showSpheres();
    showIf(true, {"armadietto", "Level04_computing"});
    showIf(false, {"paper", "Level04_code"});
}

/// The third block's code opens it on the hexagons.
void Level04::hexagonRiddle() const {
    computer().showHexagons();
    showIf(true, {"armadietto", "Level04_computing"});
    hide("Level04_code");
}

void Level04::initCompRiddle() {
    computer().child("_Close").listen(events::TAP, {this, &Level04::closeCompRiddle});
    computer().child("_Unlock").listen(events::TAP, {this, &Level04::solveRiddle});
}

void Level04::closeCompRiddle() const {
    computer().visible = false;
    inventory().moveIn();
}

/// The skip button.
void Level04::solveRiddle() {
    inventory().moveIn();
    computer().showsHexagons() ? hexagonRiddleSolved() : sphereRiddleSolved();
}

void Level04::sphereRiddleSolved() {
    Achievements::reached(Flag::LEV04_CELLA_APERTA);
    playSound(Sound::JAIL_OPEN);
    celebrate(LKGameCenter::SPHERE_RIDDLE_SOLVED);
    delayedCall(1, {this, &Level04::delayedRiddleSolved});
}

/// The keypad comes back with the open cell, for the other code.
void Level04::delayedRiddleSolved() const {
    lockComputer();
    hide("armadietto");
    showDoors();
}

void Level04::hexagonRiddleSolved() const {
    Achievements::reached(Flag::LEV05_CELLA_APERTA);
    lockComputer();
    hide("Level04_code");
    playSound(Sound::JAIL_OPEN);
    celebrate(LKGameCenter::HEXAGON_RIDDLE_SOLVED);
}

/// Its riddle is put away too, so that no code can bring back a finished board.
void Level04::lockComputer() const {
    closeCompRiddle();
    computer().showIdle();
    hide("Level04_computing");
}

} // namespace larkmoor
