/*
 * Lays out a generated maze in units of length and rolls a ball through it. The entry, the exit
 * and the ball all start from cell centres, and every step is worked out from the centre of the
 * ball's cell.
 */
#include "tesselby/rw/maze/Maze.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

Maze::Maze(int numRows, int numCols, double cellSize, Random& random)
    : cells_(MazeDataGenerator::createMazeData(numRows, numCols, random)), cellSize_(cellSize),
      entry_(centreOf(0, std::size_t(random.below(numCols)))),
      exit_(centreOf(cells_.size() - 1, std::size_t(random.below(numCols)))), ball_(entry_) {}

Point Maze::centreOf(std::size_t row, std::size_t column) const {
    return Point{double(column) + 0.5, double(row) + 0.5} * cellSize_;
}

double Maze::ballRadius() const {
    return std::floor(cellSize_ / 2) - 3;
}

void Maze::moveBall(Direction direction, double speed) {
    const Point centre = centreAround(ball_);
    const Point way = stepOf(direction);
    const Point offCentre = ball_ - centre;
    // How far past the centre the ball ends up; any offset across the way is dropped, which brings
    // it back to the middle of the corridor. From 4 short of the centre, a step of 5 gives 1, or 0
    // if there is a wall. A step is shorter than half a cell, so it cannot skip one.
    double ahead = offCentre.x * way.x + offCentre.y * way.y + std::min(speed, ballRadius());
    if (cellAt(ball_).hasWall(direction)) {
        ahead = std::min(ahead, 0.0);
    }
    ball_ = centre + way * ahead;
    if (centreAround(ball_) == exit_) {
        // Lands exactly on the centre, because isAtExit() compares the points for equality.
        ball_ = exit_;
    }
}

} // namespace larkmoor
