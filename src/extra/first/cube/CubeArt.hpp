#pragma once

#include "extra/first/cube/HexBlock.hpp"
#include "extra/first/cube/Player.hpp"
#include "platform/display/Shape.hpp"

/// What the cube puzzle draws itself, in the units of its game layer.
namespace larkmoor::glimmerbox {

/// Cut to the cell's tile. What may hide a cube in the middle layer goes into `front`.
void drawBlock(const HexBlock& block, Shape& back, Shape& front);
void drawGoalMark(Shape& shape, const Connection& goal, Dir plane);
/// In place of what the shape held, and outside the tile of `leftOut` if there is one.
void drawCube(Shape& shape, const Player& cube, const HexBlock* leftOut);

} // namespace larkmoor::glimmerbox
