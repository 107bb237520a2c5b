#pragma once

#include <span>

namespace larkmoor {

/// A position of the cube riddle, some way along a shortest solution of the new board.
struct StoredBoard {
    /// The cubes to roll, in order, to get there.
    std::span<const int> rolls;
    /// The fewest rolls that solve it.
    int moves;
};

/// From 1, the easiest, to 6. Board 0 is the new board itself.
StoredBoard storedBoard(int number);

} // namespace larkmoor
