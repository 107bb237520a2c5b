#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor {

/// Shows the six levels of the vertex-shape puzzle, one after the other.
class VertexShapeMovePuzzle : public Container {
public:
    explicit VertexShapeMovePuzzle(Callback gameCompleted);

private:
    void nextLevel();

    Callback gameCompleted_;
    std::size_t levelsShown_ = 0;
};

} // namespace larkmoor
