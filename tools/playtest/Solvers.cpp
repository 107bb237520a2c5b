#include "playtest/Solvers.hpp"

#include "playtest/solvers/Riddles.hpp"
#include "playtest/solvers/Skull.hpp"

namespace larkmoor::playtest {

Solvers gameSolvers() {
    return {
        // The main adventure.
        {"cables", solveCables},
        {"cubes", solveCubes},
        {"hexagons", solveHexagons},
        {"maze", solveMaze},
        {"scraps", solveScraps},
        {"spheres", solveSpheres},
        // Cellarwick.
        {"skull", solveSkull},
    };
}

} // namespace larkmoor::playtest
