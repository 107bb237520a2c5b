#pragma once

#include "playtest/Playtest.hpp"

#include <algorithm>
#include <set>

namespace larkmoor::playtest {

/// The fewest moves, each a number from 1 to `moves`, after which the board `isSolved()`.
/// `play(board, move)` makes a move if it can be made; `keyOf(board)` tells positions apart.
template <class Board, class Play, class KeyOf = std::identity>
std::vector<int> shortestWay(const Board& start, int moves, Play play, KeyOf keyOf = {}) {
    struct Visit {
        Board board;
        std::size_t cameFrom;
        int move;
    };
    std::vector<Visit> visits{{start, 0, 0}};
    std::set seen{std::invoke(keyOf, start)};
    std::size_t at = 0;
    while (!visits[at].board.isSolved()) {
        for (int move = 1; move <= moves; ++move) {
            Board next = visits[at].board;
            if (std::invoke(play, next, move) && seen.insert(std::invoke(keyOf, next)).second) {
                visits.push_back({std::move(next), at, move});
            }
        }
        if (++at == visits.size()) {
            throw Failure("the board cannot be solved");
        }
    }
    std::vector<int> way;
    for (; at != 0; at = visits[at].cameFrom) {
        way.push_back(visits[at].move);
    }
    std::ranges::reverse(way);
    return way;
}

} // namespace larkmoor::playtest
