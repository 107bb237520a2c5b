#pragma once

#include "riddles/RiddleWindow.hpp"

namespace larkmoor {

class Puzzle;

/// The terminal on which cubes are rolled until all show red. The corridor's plays one stored
/// board, and the basement's two.
class CubeRiddle : public RiddleWindow {
public:
    /// On the stage, once it has hidden itself.
    static constexpr std::string_view CORRIDOR_SOLVED = "Cubes Level02 solved";
    static constexpr std::string_view BASEMENT_SOLVED = "Cubes Level03 solved";

    CubeRiddle() : RiddleWindow("_Close") {}

    /// Tells it which area it stands in, "Level02" or "Level03": whose boards it plays, and whose
    /// hotspot opens it. Each time it is told, its series starts again from the first board, and
    /// the next success counts as that board's, though the board on show stays until the next load.
    void activatePuzzle(std::string_view level);

private:
    struct Series;

    void init() override;
    void whenSolved() override;
    void loadPuzzle();

    const Series* series_ = nullptr;
    int curStateNum_ = 0;
    Puzzle* puzz_ = nullptr;
};

} // namespace larkmoor
