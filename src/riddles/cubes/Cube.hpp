#pragma once

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "tesselby/Direction.hpp"

namespace larkmoor {

/// A cube in the stage's perspective, about its centre. One face is red, the opposite one black,
/// and the four between them are banded from the one to the other.
class Cube : public Container {
public:
    static constexpr double SIZE = 100;
    /// From one cell's centre to the next.
    static constexpr double DIST = SIZE + 30;

    Cube();

    /// Stands it there with its black face to the player.
    void resetCube(Point centre);
    /// Shows it that share of the way into the next cell. At 1 it has arrived, and rests there.
    void flip(Direction way, double share);

private:
    /// Hides the faces that look away from the player, and shades the rest.
    void showFaces();
    Path outlineOf(const DisplayObject& face) const;

    const std::shared_ptr<Container> body_ = std::make_shared<Container>();
    /// Flat outlines over the faces, which cost far less to draw than a second layer in
    /// perspective.
    const std::shared_ptr<Shape> shade_ = std::make_shared<Shape>();
    Point restingAt_;
    Matrix3D restingTurn_;
};

} // namespace larkmoor
