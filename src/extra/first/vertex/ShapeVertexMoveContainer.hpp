#pragma once

#include "extra/first/PuzzleWindow.hpp"

namespace larkmoor {

/// Sent on the container after the last level.
constexpr std::string_view SHAPE_VERTEX_COMPLETED = "Lev04ExtraShapeVertexPuzzle_completed";

/// The second room's second computer: a keypad, and behind its code the vertex-shape puzzle.
class ShapeVertexMoveContainer : public PuzzleWindow {
public:
    ShapeVertexMoveContainer();

private:
    void inseritoInStage();
    void launchVertexShapePuzzle();
    void gameCompleted();
    void skip() override;
};

} // namespace larkmoor
