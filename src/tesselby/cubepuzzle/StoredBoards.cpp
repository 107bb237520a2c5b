#include "tesselby/cubepuzzle/StoredBoards.hpp"

#include <array>

namespace larkmoor {

namespace {

constexpr int SHORTEST_SOLUTION = 36;

/// All but the last four of its rolls. A cube has only one way to go, so its number is enough.
constexpr std::array ROLLS{7, 6, 4, 7, 5, 3, 2, 1, 7, 5, 1, 2, 3, 1, 2, 7,
                           5, 2, 7, 3, 1, 8, 6, 7, 2, 4, 7, 2, 4, 5, 3, 4};

constexpr std::array MOVES_LEFT{SHORTEST_SOLUTION, 4, 8, 12, 18, 22, 26};

} // namespace

StoredBoard storedBoard(int number) {
    const int moves = MOVES_LEFT.at(std::size_t(number));
    return {std::span(ROLLS).first(std::size_t(SHORTEST_SOLUTION - moves)), moves};
}

} // namespace larkmoor
