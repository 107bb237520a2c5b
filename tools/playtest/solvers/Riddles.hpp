#pragma once

#include "playtest/Playtest.hpp"
#include "tesselby/cubepuzzle/CubeBoard.hpp"
#include "tesselby/qv/objects/LightBoard.hpp"
#include "tesselby/spheres/SphereBoard.hpp"

namespace larkmoor::playtest {

/// The lights to tap, some of them twice.
std::vector<std::size_t> solutionOf(const LightBoard& board);
/// The cubes to roll, as few as can be.
std::vector<int> solutionOf(const CubeBoard& board);
/// The spheres to slide, as few as can be.
std::vector<int> solutionOf(const SphereBoard& board);

// The main adventure's riddles. Each is played from where it stands, through all its boards.
void solveCables(Playtest& game);
void solveCubes(Playtest& game);
void solveSpheres(Playtest& game);
void solveHexagons(Playtest& game);
void solveMaze(Playtest& game);
/// Lays the torn note's scraps together.
void solveScraps(Playtest& game);

} // namespace larkmoor::playtest
