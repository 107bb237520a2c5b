/*
 * Runs the cell as a chain of small steps, each recorded as an achievement flag. applyProgress
 * reads those flags to rebuild the room, hiding what is gone and listening for what can still be
 * done. From then on the handlers change the room themselves and set the next flag. The guard's
 * part is a chain of its own: mug, bar, phone, way out.
 */
#include "scenes/Level01.hpp"

#include "scenes/GuardiaAnim.hpp"

#include <utility>

namespace larkmoor {

Level01::Level01()
    : Scene("Level01", AssetKey::LEVEL_01,
            {{"_bg"},
             {"Letto"},
             {"cassetta"},
             {"cartaigienica"},
             {"tazza"},
             {"barra"},
             {"asciugamano"},
             {"poster"},
             {"_guardiaAnim", 10},
             {"smartphone"}}) {}

GuardiaAnim& Level01::guard() const {
    return child<GuardiaAnim>("_guardiaAnim");
}

void Level01::applyProgress() {
    applyItemProgress();
    applyGuardProgress();
}

void Level01::applyItemProgress() {
    // The pattern for the items below: a flag already set hides the thing, and otherwise its event
    // is heard.
    if (Achievements::has(Flag::LEV01_CASSETTA_TROVATA)) {
        hide("Letto");
        hide("Letto_move");
    } else {
        hear("Letto_move", {this, &Level01::lettoMosso});
        hear("cassetta_pick", {this, &Level01::cassettaTrovata});
    }

    if (Achievements::has(Flag::LEV01_ASCIUGAMANO_TROVATO)) {
        hide("asciugamano");
    } else {
        hear("asciugamano_pick", {this, &Level01::asciugamanoTrovato});
    }

    if (Achievements::has(Flag::LEV01_TAZZA_TROVATA)) {
        hide("tazza_pick");
        hide("tazza");
    } else {
        hear("tazza_pick", {this, &Level01::tazzaTrovata});
    }

    if (Achievements::has(Flag::LEV01_CARTA_IGIENICA_TROVATA)) {
        hide("cartaigienica_pick");
        hide("cartaigienica");
    } else {
        hear("cartaigienica_pick", {this, &Level01::cartaIgienicaTrovata});
    }

    if (Achievements::has(Flag::LEV01_BARRA_TROVATA)) {
        hide("asciugamano_barra_pick");
        // The towel goes too, even if its own flag was never set, because it hung on the bar.
        hide("asciugamano");
        hide("barra");
    } else {
        hear("barra_pick", {this, &Level01::barraTrovata});
    }
}

void Level01::applyGuardProgress() {
    hear("tazza_use", {this, &Level01::corrispondenzaTazzaTrovata});
    // The flags add up, so a save with both stands him up first and then lays him down. The order
    // of these two checks matters.
    if (Achievements::has(Flag::LEV01_GUARDIA_CHIAMATA)) {
        show("barra_use");
        guard().guardInTheRoom();
    }
    if (Achievements::has(Flag::LEV01_GUARDIA_COLPITA)) {
        guard().guardOnTheFloor();
        // Called by hand, as a skipped fall runs no callback.
        animationEnd();
    }

    if (Achievements::has(Flag::LEV01_SMARTPHONE_TROVATO)) {
        // Has to follow the check above, which has just shown the phone again.
        hide("smartphone_pick");
        hide("smartphone");
        show("Level02_ArrowOut");
    } else {
        hear("barra_use", {this, &Level01::colpisceGuardia});
        hear("smartphone_pick", {this, &Level01::smartphoneTrovato});
        callDialog(Dialog::introLev01, 0.35);
    }
}

/// The blanket is lifted, and there lies a cassette.
void Level01::lettoMosso() {
    show("cassetta_pick");
    show("cassetta");
}

/// The cassette is taken.
void Level01::cassettaTrovata() {
    hide("Letto");
    hide("Letto_move");
    Achievements::reached(Flag::LEV01_CASSETTA_TROVATA);
    checkIfFirstItemFound(0.3);
}

/// The towel is taken.
void Level01::asciugamanoTrovato() {
    Achievements::reached(Flag::LEV01_ASCIUGAMANO_TROVATO);
    checkIfFirstItemFound(0.3);
}

/// The mug is taken.
void Level01::tazzaTrovata() {
    Achievements::reached(Flag::LEV01_TAZZA_TROVATA);
    callDialog(Dialog::mugFoundLev01, 1.1);
    // Waits 2 seconds instead of 0.3, which puts the report behind the 1.1 given to the dialogue.
    checkIfFirstItemFound(2);
}

/// The toilet paper is taken.
void Level01::cartaIgienicaTrovata() {
    hide("cartaigienica_pick");
    Achievements::reached(Flag::LEV01_CARTA_IGIENICA_TROVATA);
    checkIfFirstItemFound(0.3);
}

/// The bar that the towel hung on is taken.
void Level01::barraTrovata() {
    callDialog(Dialog::barraFoundLev01, 1.1);
    hide("asciugamano_barra_pick");
    Achievements::reached(Flag::LEV01_BARRA_TROVATA);
}

/// The mug is used on the bars. The step is saved now, as the mug goes: a save with neither could
/// never be finished.
void Level01::corrispondenzaTazzaTrovata() {
    Achievements::reached(Flag::LEV01_GUARDIA_CHIAMATA);
    report(LKGameCenter::FIRST_ITEM_USED);
    // callGuard waits another 1.5 seconds, so he walks in 3 seconds after the mug is used. A save
    // loaded in between finds the flag and shows him in the room already.
    delayedCall(1.5, {this, &Level01::delayCallGuard});
}

void Level01::delayCallGuard() {
    guard().callGuard();
    playSound(Sound::MUG_ON_BARS);
    // The bar can be used from here on, before he has come in; hitGuard copes with that by moving
    // him to his standing picture.
    show("barra_use");
}

/// The guard is hit with the bar.
void Level01::colpisceGuardia() {
    // The phone appears only when the fall has ended, but the flag below is set at once, so a save
    // made during the fall loads with him on the floor.
    guard().hitGuard({this, &Level01::animationEnd});
    playSound(Sound::MAZZATA_GUARD);
    Achievements::reached(Flag::LEV01_GUARDIA_COLPITA);
    report(LKGameCenter::BAD_BOY);
}

/// He lies on the floor, and his phone beside him.
void Level01::animationEnd() {
    show("smartphone_pick");
    show("smartphone");
}

/// The phone is taken.
void Level01::smartphoneTrovato() {
    show("Level02_ArrowOut");
    Achievements::reached(Flag::LEV01_SMARTPHONE_TROVATO);
    delayedCall(0.6, {this, showProgressWindow});
}

void Level01::checkIfFirstItemFound(double delay) {
    // True until the first item is taken: exchange returns the old value and leaves false, so
    // later items report nothing. It is no achievement flag, so a new Level01 starts at true
    // again.
    if (std::exchange(firstIconCollected_, false)) {
        delayedCall(delay, {this, [] { report(LKGameCenter::FIRST_ITEM_COLLECTED); }});
    }
}

} // namespace larkmoor
