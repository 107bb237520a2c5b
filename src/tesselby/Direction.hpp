#pragma once

#include "platform/core/Geometry.hpp"

namespace larkmoor {

/// On the screen, clockwise.
enum class Direction { Right, Down, Left, Up };

constexpr Direction opposite(Direction direction) {
    return Direction((int(direction) + 2) % 4);
}

/// One unit that way.
constexpr Point stepOf(Direction direction) {
    constexpr Point STEPS[]{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return STEPS[int(direction)];
}

} // namespace larkmoor
