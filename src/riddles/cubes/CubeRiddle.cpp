/*
 * Plays a run of stored boards in one Puzzle. activatePuzzle chooses the run, init builds the
 * board and its buttons, and whenSolved steps through the run until its last board, then closes
 * the window and reports on the stage.
 */
#include "riddles/cubes/CubeRiddle.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"
#include "riddles/cubes/Puzzle.hpp"
#include "tesselby/cubepuzzle/StoredBoards.hpp"

namespace larkmoor {

// Both board numbers are included: 2 to 3 is two boards, 1 to 1 is one.
struct CubeRiddle::Series {
    std::string_view level;
    int firstBoard;
    int lastBoard;
    std::string_view success;
};

void CubeRiddle::activatePuzzle(std::string_view level) {
    // Static, because series_ keeps a pointer into it after the call. An unknown level matches
    // nothing and leaves the current series as it was.
    static constexpr Series ALL[]{{"Level02", 1, 1, CORRIDOR_SOLVED},
                                  {"Level03", 2, 3, BASEMENT_SOLVED}};
    for (const Series& series : ALL) {
        if (series.level == level) {
            series_ = &series;
            curStateNum_ = series.firstBoard;
            initOn(std::string(level) + "_ActivateComputerRiddle");
        }
    }
}

void CubeRiddle::init() {
    puzz_ = &addChild(std::make_shared<Puzzle>(child<TextField>("txtCurrent"),
                                               Callback{this, &CubeRiddle::growSkipButton}));
    puzz_->name = "puzz";
    puzz_->moveTo({235, 60});
    puzz_->listen(Puzzle::PUZZLE_SOLVED, {this, &CubeRiddle::whenSolved});
    child("glass").raise();
    child("_reloadBTN").listen(events::TAP, {this, &CubeRiddle::loadPuzzle});
    loadPuzzle();
}

void CubeRiddle::loadPuzzle() {
    const auto [rolls, moves] = storedBoard(curStateNum_);
    // Refused while a cube rolls; the text and any load still pending then stay as they are.
    if (!puzz_->loadState(rolls)) {
        return;
    }
    // A reload in the pause between two boards has brought the next one early.
    cancelDelayedCalls({this, &CubeRiddle::loadPuzzle});
    child<TextField>("txtInfo").setText("Can be solved in " + std::to_string(moves) + " moves.");
}

void CubeRiddle::whenSolved() {
    puzz_->lock(); // after a skip too, or a rolling cube could keep the next board from loading
    if (curStateNum_ < series_->lastBoard) {
        // Counted on before the pause, so that a reload during it already fetches the next board.
        ++curStateNum_;
        delayedCall(1, {this, &CubeRiddle::loadPuzzle});
    } else {
        close();
        run().stage().dispatch(series_->success);
    }
}

} // namespace larkmoor
