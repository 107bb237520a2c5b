#pragma once

#include "extra/first/rope/Player.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"

/// What the rope game draws itself.
namespace larkmoor::rope {

/// The walls and hooks on black, drawn once into a picture as large as the map.
std::shared_ptr<Bitmap> drawMap();
/// The ring round the chosen hook, and the rope if it is held.
void drawRope(Shape& drawing, const Player& player);

// These stand on their origin.
std::shared_ptr<Shape> drawBall();
std::shared_ptr<Shape> CreateGoalGraphic();
/// Drawn rather than written, as none of the game's fonts has the sign.
std::shared_ptr<Shape> drawSkull(Colour colour);

} // namespace larkmoor::rope
