/*
 * Draws a Maze and keeps its ball in place. createMaze replaces the maze and redraws walls and
 * ball; after that moveBall leaves the movement to the maze and copies the ball's new position to
 * the picture. createMaze must therefore come before moveBall.
 */
#include "riddles/maze/MazeDisplay.hpp"

#include "platform/Run.hpp"

namespace larkmoor {

namespace {

/// Adds one side of a square to the path.
Path& addSide(Path& path, Point centre, double size, Direction side) {
    // The side's middle lies half a cell out, and the line runs half a cell each way from there.
    // For a step of (1, 0) and size 20, out is (10, 0) and along is (0, 10).
    const Point out = stepOf(side) * (size / 2);
    const Point along{out.y, out.x};
    return path.line(centre + out - along, centre + out + along);
}

} // namespace

MazeDisplay::MazeDisplay(Colour edgeColor, Colour ballColor)
    : edgeColor_(edgeColor), ballColor_(ballColor) {
    setTakesTaps(false);
    addChild(walls_);
    addChild(ball_);
}

void MazeDisplay::createMaze(int numRows, int numCols, double cellSize) {
    maze_ = std::make_unique<Maze>(numRows, numCols, cellSize, run().random());
    drawMaze();
    drawBall();
}

void MazeDisplay::drawMaze() {
    const MazeData& cells = maze_->cells();
    const double size = maze_->cellSize();
    Path lines;
    // The outer edge as one rectangle, which covers the top and left sides that the loop below
    // leaves out. It reads the first row, so the maze needs at least one.
    lines.rect({0, 0, double(cells.front().size()) * size, double(cells.size()) * size});
    for (std::size_t row = 0; row < cells.size(); ++row) {
        for (std::size_t column = 0; column < cells[row].size(); ++column) {
            // Two neighbours share a wall, so asking each cell for two sides finds every inner
            // wall once.
            for (const Direction side : {Direction::Down, Direction::Right}) {
                if (cells[row][column].hasWall(side)) {
                    addSide(lines, maze_->centreOf(row, column), size, side);
                }
            }
        }
    }
    walls_->clear();
    walls_->stroke(lines, Colour{0x6c9cd8, 0.22}, 6); // the screen's glow
    walls_->stroke(lines, edgeColor_, 2);
    // The gates come after the edges, so that they lie over them.
    drawGate(maze_->entry(), Direction::Up, {0x00cc00});
    drawGate(maze_->exit(), Direction::Down, {0xff0000});
}

void MazeDisplay::drawGate(Point cellCentre, Direction side, Colour colour) {
    Path gate;
    walls_->stroke(addSide(gate, cellCentre, maze_->cellSize(), side), colour, 10, Cap::None);
}

void MazeDisplay::drawBall() {
    const double radius = maze_->ballRadius();
    // Up and to the left of the middle: a radius of 8 puts the highlight at (-1.6, -1.6).
    const Point highlight = Point{radius, radius} * -0.2;
    ball_->clear();
    ball_->fill(Path().circle({}, radius), Gradient{Gradient::Kind::Radial,
                                                    highlight,
                                                    highlight + Point{radius, 0},
                                                    {{0, WHITE}, {1, ballColor_}}});
    ball_->moveTo(maze_->ball());
}

void MazeDisplay::moveBall(Direction direction, double speed) {
    maze_->moveBall(direction, speed);
    ball_->moveTo(maze_->ball());
    if (maze_->isAtExit()) {
        dispatch(GAME_OVER);
    }
}

} // namespace larkmoor
