#pragma once

#include "platform/display/Container.hpp"
#include "platform/time/Timer.hpp"
#include "tesselby/cubepuzzle/CubeBoard.hpp"

#include <span>

namespace larkmoor {

class Cube;
class TextField;

/// The cube riddle's board, on which a tap rolls a cube. Its origin is its top-left corner.
class Puzzle : public Container {
public:
    /// On itself, when a roll leaves it solved.
    static constexpr std::string_view PUZZLE_SOLVED = "puzzleSolved";

    /// It counts the moves in `infoBox`, and calls `callBack` at the 30th tap on a cube.
    Puzzle(TextField& infoBox, Callback callBack);

    const CubeBoard& board() const { return board_; }
    bool takesMoves() const { return !tm_.running() && !puzzleLocked_; }

    /// Starts from a new board and rolls these cubes at once. False while a cube is rolling.
    bool loadState(std::span<const int> rolls);
    /// Until the next load, no cube sets off and nothing is reported.
    void lock() { puzzleLocked_ = true; }

private:
    static constexpr int STEPS_PER_ROLL = 10;

    struct Roll {
        int cube = 0;
        Direction way{};
        int steps = 0;
    };

    Cube& cube(int number) const;
    void cubeClickProcess(int number);
    void rollOn();
    void flipDone();
    void setMoveCounter(int moves);

    TextField& infoBox_;
    Callback callBack_;
    CubeBoard board_;
    Roll roll_;
    Timer tm_{0.02, {this, &Puzzle::rollOn}, STEPS_PER_ROLL};
    int moveCounter_ = 0;
    int countClick_ = 0;
    bool puzzleLocked_ = false;
};

} // namespace larkmoor
