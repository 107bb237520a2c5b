/*
 * Gathers the solver functions in a map, under the names by which a script's solve command looks
 * them up.
 */
#include "playtest/Solvers.hpp"

#include "playtest/solvers/ChapterPuzzles.hpp"
#include "playtest/solvers/MiniGames.hpp"
#include "playtest/solvers/Riddles.hpp"
#include "playtest/solvers/Skull.hpp"

namespace larkmoor::playtest {

// Script takes this map as the default of its constructor, so a caller can pass another. Names
// have to differ, since std::map keeps only one entry for a key.
Solvers gameSolvers() {
    return {
        // The main adventure.
        {"cables", solveCables},
        {"cubes", solveCubes},
        {"hexagons", solveHexagons},
        {"maze", solveMaze},
        {"scraps", solveScraps},
        {"spheres", solveSpheres},
        // The extra chapters' puzzles.
        {"dots-and-boxes", solveDotsAndBoxes},
        {"matchsticks", solveMatchsticks},
        {"memory", solveMemory},
        {"vertex-shapes", solveVertexShapes},
        // The extra chapters' mini-games.
        {"cube-puzzle", solveCubePuzzle},
        {"rope-game", solveRopeGame},
        {"track-puzzle", solveTrackPuzzle},
        // Cellarwick.
        {"skull", solveSkull},
    };
}

} // namespace larkmoor::playtest
