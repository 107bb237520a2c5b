#pragma once

#include "extra/first/cube/Player.hpp"
#include "playtest/Playtest.hpp"

namespace larkmoor::playtest {

/// The strips to press, as few as can be.
std::vector<std::size_t> rollsBetween(const glimmerbox::Connection& from,
                                      const glimmerbox::Connection& to);

/// Presses a strip of the cube puzzle for the length of one roll.
void rollCube(Playtest& game, std::size_t strip);
/// Rolls the cube from where it is to the goal of its stage.
void solveCubeStage(Playtest& game);

/// Wins a fresh attempt at the rope game, on two fingers or with the mouse alone.
void swingToGoal(Playtest& game, bool byMouse);

// The extra chapters' mini-games. Each is played from where it stands until its window has gone.
void solveCubePuzzle(Playtest& game);
void solveTrackPuzzle(Playtest& game);
void solveRopeGame(Playtest& game);

} // namespace larkmoor::playtest
