#pragma once

#include "extra/first/LevelContainerExtra.hpp"
#include "extra/first/PuzzleWindow.hpp"
#include "extra/first/cube/TovaniGlimmerbox.hpp"

namespace larkmoor {

/// The window round the cube puzzle, which runs by itself.
class Perspective3D_riddles : public PuzzleWindow {
private:
    void skip() override { chapters().dispatch(PUZZLE_PERSPECTIVE_COMPLETED); }
};

} // namespace larkmoor
