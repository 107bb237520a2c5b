#pragma once

#include "platform/core/Geometry.hpp"

/// The rope game's one map. Places are in its pixels.
namespace larkmoor::rope {

enum class Cell : char { Empty = '.', Wall = '#', Hook = '+', Start = 'P', Goal = 'G' };

constexpr int PANEL_LEN = 32;
constexpr int MAP_NUM_X = 40;
constexpr int MAP_NUM_Y = 31;
constexpr int MAP_W = PANEL_LEN * MAP_NUM_X;
constexpr int MAP_H = PANEL_LEN * MAP_NUM_Y;

/// All outside the map is empty.
Cell GetMapVal(int column, int row);

Point centreOf(int column, int row);
/// Of the first cell of that kind.
Point centreOf(Cell kind);

/// Whether a box of the ball's size, centred on this whole pixel, has a corner in a wall.
bool IsWall(int x, int y);

/// Where to put the map so that a view of the stage's size has the ball as near its middle as the
/// map's edges allow.
Point cameraFor(Point ball);

} // namespace larkmoor::rope
