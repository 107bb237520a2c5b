/*
 * Carves a maze out of a grid of closed cells, keeping the way back to the start in `path`. Each
 * step opens one new cell, so a grid of 3 by 4 ends up with 11 openings and no loops.
 */
#include "tesselby/rw/maze/MazeDataGenerator.hpp"

#include "platform/core/Random.hpp"

namespace larkmoor::MazeDataGenerator {

/// A depth-first walk that knocks through to a random new neighbour, and backs up when it has none.
MazeData createMazeData(int numRows, int numCols, Random& random) {
    using enum Direction;
    MazeData maze{std::size_t(numRows), std::vector<MazeCell>(std::size_t(numCols))};
    const auto cell = [&](Point at) -> MazeCell& {
        return maze[std::size_t(at.y)][std::size_t(at.x)];
    };
    const auto isNew = [&](Point at) {
        // The bounds come first, since cell() may not be asked for a place outside the grid. They
        // also keep the outer walls closed. A cell counts as new until one of its walls is gone.
        return at.x >= 0 && at.x < numCols && at.y >= 0 && at.y < numRows && cell(at).isWalledIn();
    };

    const int startRow = random.below(numRows);
    std::vector<Point> path{{double(random.below(numCols)), double(startRow)}};
    while (!path.empty()) {
        const Point here = path.back();
        std::vector ways{Up, Down, Left, Right};
        std::erase_if(ways, [&](Direction way) { return !isNew(here + stepOf(way)); });
        if (ways.empty()) {
            path.pop_back();
            continue;
        }
        const Direction way = ways[std::size_t(random.below(int(ways.size())))];
        path.push_back(here + stepOf(way));
        cell(here).removeWall(way);
        // Both cells record the opening, so hasWall() gives the same answer from either side.
        cell(path.back()).removeWall(opposite(way));
    }
    return maze;
}

} // namespace larkmoor::MazeDataGenerator
