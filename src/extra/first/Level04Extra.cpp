/*
 * Takes the fourth extra room from day to night and on to its exit. The inmate's talks end in a
 * lens, the lens unlocks the paper, and a flag saved in the second room then swaps the day's
 * hotspots for the night's. The view is redrawn from flags alone; the lens itself lives in the
 * inventory and is saved with its icons.
 */
#include "extra/first/Level04Extra.hpp"

#include "adventure/Inventario.hpp"

namespace larkmoor {

using AchievementsExtra::has;

namespace {

constexpr double DIALOG_DELAY = 0.2;

} // namespace

Level04Extra::Level04Extra() : LevelsExtra("Level04") {}

void Level04Extra::listenForSteps() {
    hear("carceratoInLev04Extra_custom", {this, &Level04Extra::carceratoDialog});
    hear("magnifyinglens_use", {this, &Level04Extra::unlockPaperWithLens});
    hear("magnifyinglens_custom",
         {this, [] { callDialog(Dialog::paperLensLev04Extra, DIALOG_DELAY); }});
    hear("tecnicoNoCall_custom",
         {this, [] { callDialog(Dialog::heroAltLev04Extra, DIALOG_DELAY); }});
    // The flag's key doubles as the event's name, so a change to the key changes the event too.
    hear(Flag::LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO.key,
         {this, &Level04Extra::ballRopePuzzleRisolto});
    markWhenPicked(Item::donuts, Flag::LEV04EXTRA01_DONUTS_PRESO);
    hear("cassettaAttrezzi_pick",
         {this, [this] { markAndReport(Flag::LEV04EXTRA01_CASSETTAATTREZZI_PRESO); }});
}

void Level04Extra::applyViewProgress() {
    if (has(Flag::LEV04EXTRA_PAPERLENSUNLOCKED)) {
        hide("magnifyinglens_use");
    }
    if (has(Flag::LEV04EXTRA01_SHAPEVERTEXMOVEPUZZLE_SOLVED)) {
        hide("carceratoInLev04Extra_custom");
        show("carceratoOutLev04Extra_custom");
        hide("tecnicoNoCall_custom");
        hide("magnifyinglens_use");
        show("cellaAperta");
        show(Item::cassettaAttrezzi);
        show(Item::donuts);
        show("Level04ExtraBGnotte");
    }
    // Must follow the night's block, which shows both items whenever its flag is set. Put before
    // it, donuts or a toolbox already taken would be back at the next redraw.
    hideIfTaken(Item::donuts, Flag::LEV04EXTRA01_DONUTS_PRESO);
    hideIfTaken(Item::cassettaAttrezzi, Flag::LEV04EXTRA01_CASSETTAATTREZZI_PRESO);
    if (has(Flag::LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO)) {
        show("Level05_ArrowOut");
    }
}

/// The inmate's three talks, one to a tap. The last is had again if it was broken off, since the
/// lens only comes at its end.
void Level04Extra::carceratoDialog() {
    if (!has(Flag::PRISONERLEVELXTRADIALOG_FIRST)) {
        callDialog(Dialog::prisonerLev04Extra_introFirst, DIALOG_DELAY);
        mark(Flag::PRISONERLEVELXTRADIALOG_FIRST);
    } else if (!has(Flag::PRISONERLEVELXTRADIALOG_SECOND)) {
        callDialog(Dialog::prisonerLev04Extra_introSecond, DIALOG_DELAY);
        mark(Flag::PRISONERLEVELXTRADIALOG_SECOND);
    } else if (!inventory().holds(Item::magnifyinglens) &&
               !has(Flag::LEV04EXTRA_PAPERLENSUNLOCKED)) {
        // This branch asks for the lens itself and not for the THIRD flag, which is set before the
        // talk ends. Once the paper is unlocked, the lens is not given again.
        callDialog(Dialog::prisonerLev04Extra_introThird, DIALOG_DELAY,
                   {this, &Level04Extra::giveLens2Hero});
        mark(Flag::PRISONERLEVELXTRADIALOG_THIRD);
    }
}

void Level04Extra::giveLens2Hero() {
    hide("carceratoInLev04Extra_custom");
    inventory().activateIcon(Item::magnifyinglens);
    // The lens has no flag of its own, so it lasts only if the icons are saved.
    AchievementsExtra::saveIcons();
}

void Level04Extra::unlockPaperWithLens() {
    callDialog(Dialog::paperLensLev04Extra, 1);
    mark(Flag::LEV04EXTRA_PAPERLENSUNLOCKED);
}

/// The rope game is won. Its window has saved that.
void Level04Extra::ballRopePuzzleRisolto() {
    // Only the redraw and the report are left to do here, so markAndReport is not used.
    applyViewProgress();
    report(Flag::LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO);
    lanciaInterstitial();
}

} // namespace larkmoor
