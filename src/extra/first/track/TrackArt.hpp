#pragma once

#include "extra/first/track/TrackBoard.hpp"
#include "platform/display/Shape.hpp"

/// What the track puzzle draws itself.
namespace larkmoor::track {

/// From its top-left corner.
std::shared_ptr<Shape> drawPanel(Panel panel);

// These are centred on their origin.
std::shared_ptr<Shape> drawWalker();
std::shared_ptr<Shape> drawGoalPoint();
std::shared_ptr<Shape> drawCrashCross();

} // namespace larkmoor::track
