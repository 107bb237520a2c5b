#pragma once

#include "tesselby/rw/maze/MazeDataGenerator.hpp"

namespace larkmoor {

/// The maze riddle's rules: a ball that rolls along the corridors, from an entry in the top row to
/// an exit in the bottom row. Points are measured from the maze's top-left corner.
class Maze {
public:
    Maze(int numRows, int numCols, double cellSize, Random& random);

    const MazeData& cells() const { return cells_; }
    double cellSize() const { return cellSize_; }
    Point centreOf(std::size_t row, std::size_t column) const;
    Point centreAround(Point point) const { return centreOf(indexOf(point.y), indexOf(point.x)); }
    const MazeCell& cellAt(Point at) const { return cells_[indexOf(at.y)][indexOf(at.x)]; }
    /// The centres of the cells by the two gates.
    Point entry() const { return entry_; }
    Point exit() const { return exit_; }

    Point ball() const { return ball_; }
    double ballRadius() const;

    /// One step, of at most the ball's radius, along the middle of the corridor. A wall ahead stops
    /// the ball at the centre of its cell.
    void moveBall(Direction direction, double speed);
    bool isAtExit() const { return ball_ == exit_; }

private:
    std::size_t indexOf(double coordinate) const { return std::size_t(coordinate / cellSize_); }

    MazeData cells_;
    double cellSize_;
    Point entry_;
    Point exit_;
    Point ball_;
};

} // namespace larkmoor
