#pragma once

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "tesselby/rw/maze/Maze.hpp"

namespace larkmoor {

/// Shows a maze and its ball.
class MazeDisplay : public Container {
public:
    /// On itself, at every step that ends in the exit.
    static constexpr std::string_view GAME_OVER = "gameOver";

    MazeDisplay(Colour edgeColor, Colour ballColor);

    /// There is none before the first `createMaze`.
    const Maze& maze() const { return *maze_; }

    void createMaze(int numRows, int numCols, double cellSize);
    void moveBall(Direction direction, double speed);

private:
    void drawMaze();
    void drawGate(Point cellCentre, Direction side, Colour colour);
    void drawBall();

    Colour edgeColor_;
    Colour ballColor_;
    std::unique_ptr<Maze> maze_;
    const std::shared_ptr<Shape> walls_ = std::make_shared<Shape>();
    const std::shared_ptr<Shape> ball_ = std::make_shared<Shape>();
};

} // namespace larkmoor
