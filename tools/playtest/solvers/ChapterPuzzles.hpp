#pragma once

#include "playtest/Playtest.hpp"

/// The four puzzles of the extra chapters' rooms.
namespace larkmoor::playtest {

void solveMatchsticks(Playtest& game);
/// Plays board after board until one is won.
void solveDotsAndBoxes(Playtest& game);
/// From the moment that the code has been typed.
void solveVertexShapes(Playtest& game);
void solveMemory(Playtest& game);

// Their moves.

/// Drags a match so that its origin comes to lie at that point of the equation.
void moveMatch(Playtest& game, const std::string& match, Point to);
/// Has the next round's cards shown, and gives their names once they lie face down again.
std::vector<std::string> watchMemoryCards(Playtest& game);

} // namespace larkmoor::playtest
