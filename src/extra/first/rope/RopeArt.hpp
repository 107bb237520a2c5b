#pragma once

#include "extra/first/rope/Player.hpp"
#include "platform/display/Shape.hpp"

/// What the rope game draws itself.
namespace larkmoor::rope {

/// The walls and hooks, on a clear ground.
std::shared_ptr<Shape> drawMap();
/// The ring round the chosen hook, and the rope if it is held.
void drawRope(Shape& drawing, const Player& player);

// These stand on their origin.
std::shared_ptr<Shape> drawBall();
std::shared_ptr<Shape> CreateGoalGraphic();
/// Drawn rather than written, as none of the game's fonts has the sign.
std::shared_ptr<Shape> drawSkull(Colour colour);

} // namespace larkmoor::rope
