/*
 * Runs the second extra room's two views, a landing and a cell, from flags. Its puzzles answer
 * either by events on the container or by callbacks, and a solved one ends in puzzleSolved, which
 * saves, reports and shows the step once. enterView does what must happen once per arrival, while
 * the apply methods run again after each step and so only set the art by the flags.
 */
#include "extra/first/Level02Extra1.hpp"

#include "adventure/Items.hpp"
#include "extra/first/cube/TovaniGlimmerbox.hpp"
#include "extra/first/dots/PuzzleDrawingSquares.hpp"
#include "extra/first/memory/MemoryPuzzle.hpp"
#include "extra/first/vertex/ShapeVertexMoveContainer.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

using AchievementsExtra::has;

Level02Extra1::Level02Extra1() : LevelsExtra("Level02") {}

void Level02Extra1::listenForSteps() {
    // KeyCodeExtra dispatches the accepted digits as the event's name, so both places must keep
    // the same code.
    hear("5063", {this, &Level02Extra1::armadiettoUnlock});
    hear(PUZZLE_PERSPECTIVE_COMPLETED,
         {this, [this] { puzzleSolved(Flag::LEV02EXTRA01_PUZZLEPERSPECTIVE_COMPLETO); }});
    // Solved here but read in the fourth room too, where Level04Extra turns to night by this flag.
    hear(SHAPE_VERTEX_COMPLETED,
         {this, [this] { puzzleSolved(Flag::LEV04EXTRA01_SHAPEVERTEXMOVEPUZZLE_SOLVED); }});
    hear("prisoner_custom", {this, [] { callDialog(Dialog::prisonerLev02Extra_stop, 0.2); }});

    hear("carceratoLev2Extra_custom", {this, &Level02Extra1::talk2PrisonerLev02});
    markWhenPicked(Item::remote, Flag::LEV02EXTRA01_REMOTE_PRESO);
}

void Level02Extra1::enterView() {
    if (isOnLanding()) {
        child<MemoryPuzzle>("Level02_Puzzle").init({this, &Level02Extra1::puzzleMemorySolved});
        if (DisplayObject* glow = child("CamLuce").findChild("_redGlow")) {
            glow->alpha = 0.5;
            // Runs from 0.5 to 0.95 and back without end. Started in applyViewProgress instead,
            // another tween would be added after each step.
            tween(*glow, 0.3, {.alpha = 0.95}, {.repeat = Motion::ENDLESS, .yoyo = true});
        }
    }
}

void Level02Extra1::applyViewProgress() {
    isOnLanding() ? applyTotale() : applyBed();
}

void Level02Extra1::applyTotale() const {
    if (has(Flag::LEV02EXTRA01_ARMADIETTO_APERTO)) {
        show("armadietto");
        show("Level02_computing");
        hide("Level02_code");
    }
    // The steps are applied in story order, as a later one undoes part of an earlier one:
    // Level02_riddle, shown here, is hidden again once the memory puzzle is done.
    if (has(Flag::LEV02EXTRA01_PUZZLEPERSPECTIVE_COMPLETO)) {
        hide("Level02_Computer");
        hide("Level02_computing");
        show("tombino");
        show("Level02_riddle");
    }
    if (has(Flag::LEV02EXTRA01_PUZZLEMEMORY_COMPLETO)) {
        hide("Level02_Puzzle");
        hide("Level02_riddle");
        show("porta_cella");
        show("Bed_arrow");
        child("CamLuce").goToFrame(2);
    }
    if (has(Flag::LEV02EXTRA01_REMOTE_PRESO)) {
        hide("prisoner_custom");
        show("Level04_computing");
    }
    if (has(Flag::LEV04EXTRA01_SHAPEVERTEXMOVEPUZZLE_SOLVED)) {
        hide("Level04_computing");
    }
}

void Level02Extra1::applyBed() const {
    if (has(Flag::LEV02EXTRA01_DRAWSQUARES_COMPLETO)) {
        hide("_puzzleDrawSquares");
        hide("carceratoLev2Extra_custom");
        // His chalk tally claims only what is saved: that the hero has beaten him.
        child("chalkTally").goToFrame(2);
    }
    hideIfTaken(Item::remote, Flag::LEV02EXTRA01_REMOTE_PRESO);
}

/// The locker opens.
void Level02Extra1::armadiettoUnlock() {
    mark(Flag::LEV02EXTRA01_ARMADIETTO_APERTO);
    lanciaInterstitial();
}

/// A puzzle may finish by itself just after it was skipped; it counts once.
void Level02Extra1::puzzleSolved(ProgressFlag step) {
    if (!has(step)) {
        markAndReport(step);
        lanciaInterstitial();
    }
}

void Level02Extra1::puzzleMemorySolved() {
    reproduceSound(Sound::POWER_DOWN);
    puzzleSolved(Flag::LEV02EXTRA01_PUZZLEMEMORY_COMPLETO);
}

void Level02Extra1::talk2PrisonerLev02() {
    callDialog(Dialog::prisonerPuzzleLev02Extra, 0.25,
               {this, &Level02Extra1::startDrawSquaresPuzzle});
}

void Level02Extra1::startDrawSquaresPuzzle() {
    // The player may have walked out in the moment before the challenge began.
    if (auto* holder = findChild<Clip>("_puzzleDrawSquares")) {
        holder->visible = true;
        // Must come before the lookup below, which expects puzzleGame on the holder's next frame.
        holder->nextFrame();
        holder->child<PuzzleDrawingSquares>("puzzleGame")
            .startGame({this, &Level02Extra1::drawingSquaresCompleto});
    }
}

/// A board of dots and boxes is finished.
void Level02Extra1::drawingSquaresCompleto(std::string_view result) {
    constexpr double DELAY = 0.25;
    // A win is saved only when its talk ends, through the callback. Once that flag is set, a later
    // loss or draw passes without words, and puzzleSolved ignores a second win.
    if (result == "win") {
        callDialog(Dialog::prisonerPuzzleLev02Extra_win, DELAY,
                   {this, [this] { puzzleSolved(Flag::LEV02EXTRA01_DRAWSQUARES_COMPLETO); }});
    } else if (!has(Flag::LEV02EXTRA01_DRAWSQUARES_COMPLETO)) {
        callDialog(result == "loose" ? Dialog::prisonerPuzzleLev02Extra_loose
                                     : Dialog::prisonerPuzzleLev02Extra_draws,
                   DELAY);
    }
}

} // namespace larkmoor
