/*
 * Keeps a board of cubes and its picture in step. A tap that may move fills roll_ and starts tm_,
 * whose ticks turn the cube on show; board_ learns of the roll only at the last tick. loadState
 * brings both to a new position without the timer, and so refuses to run during a roll.
 */
#include "riddles/cubes/Puzzle.hpp"

#include "platform/display/TextField.hpp"
#include "riddles/cubes/Cube.hpp"

namespace larkmoor {

namespace {

constexpr int TAPS_BEFORE_HELP = 30;

} // namespace

Puzzle::Puzzle(TextField& infoBox, Callback callBack)
    : infoBox_(infoBox), callBack_(std::move(callBack)) {
    for (int number = 1; number <= CubeBoard::CUBES; ++number) {
        Cube& made = addChild(std::make_shared<Cube>());
        made.name = std::to_string(number);
        made.listen(events::TAP, {this, [this, number] { cubeClickProcess(number); }});
    }
}

Cube& Puzzle::cube(int number) const {
    return child<Cube>(std::to_string(number));
}

bool Puzzle::loadState(std::span<const int> rolls) {
    if (tm_.running()) {
        return false;
    }
    board_ = {};
    for (int number = 1; number <= CubeBoard::CUBES; ++number) {
        const Point corner = CubeBoard::placeOf(board_.puzzlePos(number)) * Cube::DIST;
        // placeOf gives a corner in cells and a cube is placed by its centre: a place of 1 across
        // becomes 130, and the centre 180.
        cube(number).resetCube(corner + Point{Cube::SIZE, Cube::SIZE} * 0.5);
    }
    for (const int number : rolls) {
        // A cube with nowhere to roll is passed over. The way is asked before board_.roll changes
        // the answer.
        if (const auto way = board_.flipDir(number)) {
            cube(number).flip(*way, 1);
            board_.roll(number);
        }
    }
    setMoveCounter(0);
    puzzleLocked_ = false;
    return true;
}

void Puzzle::cubeClickProcess(int number) {
    // Taps that move nothing count too, and no load resets the count, so the call comes once.
    if (++countClick_ == TAPS_BEFORE_HELP) {
        callBack_();
    }
    if (const auto way = board_.flipDir(number); way && takesMoves()) {
        roll_ = {number, *way};
        tm_.start();
    }
}

void Puzzle::rollOn() {
    // The tenth step gives exactly 10 / 10 = 1, the share at which the cube takes its new rest.
    cube(roll_.cube).flip(roll_.way, double(++roll_.steps) / STEPS_PER_ROLL);
    if (roll_.steps == STEPS_PER_ROLL) {
        flipDone();
    }
}

void Puzzle::flipDone() {
    board_.roll(roll_.cube);
    setMoveCounter(moveCounter_ + 1);
    if (board_.isSolved() && !puzzleLocked_) {
        lock();
        dispatch(PUZZLE_SOLVED);
    }
}

void Puzzle::setMoveCounter(int moves) {
    moveCounter_ = moves;
    infoBox_.setText("Current move #: " + std::to_string(moves));
}

} // namespace larkmoor
