#pragma once

#include "extra/first/dots/DotsBoard.hpp"

namespace larkmoor {

class Random;

/// The inmate's move on a board that is not full. He closes a box if he can, and else keeps to the
/// boxes with the fewest sides. Among those he avoids giving one away, but he looks no further:
/// that is how he can be beaten.
DotsBoard::Line chooseClickableLine(const DotsBoard& board, Random& random);

} // namespace larkmoor
