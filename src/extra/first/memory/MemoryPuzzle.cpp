/*
 * Counts the rounds won in a row, shows the count on the bar, and reports the puzzle solved when
 * it is full.
 */
#include "extra/first/memory/MemoryPuzzle.hpp"

#include "extra/first/memory/FlipCardsMemoryPuzzle.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

constexpr int ROUNDS_TO_WIN = 10;

} // namespace

void MemoryPuzzle::init(Callback puzzleSolved) {
    puzzleSolved_ = std::move(puzzleSolved);
    roundsWon_ = 0;
    bar().scaleX = 0;
    child<FlipCardsMemoryPuzzle>("PuzzleFlipCards").init({this, &MemoryPuzzle::results});
}

void MemoryPuzzle::results(bool isWon) {
    roundsWon_ = isWon ? roundsWon_ + 1 : 0;
    // Three wins give 0.3, and a miss brings it back to 0. Without the cast, whole-number division
    // would give 0 until the tenth.
    tween(bar(), isWon ? 0.5 : 0.3, {.scaleX = double(roundsWon_) / ROUNDS_TO_WIN});
    if (roundsWon_ == ROUNDS_TO_WIN) {
        puzzleSolved_();
    }
}

} // namespace larkmoor
