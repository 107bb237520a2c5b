#include "playtest/Solvers.hpp"

#include "playtest/solvers/Riddles.hpp"

namespace larkmoor::playtest {

Solvers gameSolvers() {
    return {
        // The main adventure.
        {"cables", solveCables}, {"cubes", solveCubes},   {"hexagons", solveHexagons},
        {"maze", solveMaze},     {"scraps", solveScraps}, {"spheres", solveSpheres},
    };
}

} // namespace larkmoor::playtest
