#pragma once

#include "extra/first/PuzzleWindow.hpp"

namespace larkmoor {

/// The memory puzzle's window. Ten rounds won in a row fill its bar and solve it.
class MemoryPuzzle : public PuzzleWindow {
public:
    void init(Callback puzzleSolved);

private:
    DisplayObject& bar() const { return child("_avanzamento"); }
    void results(bool isWon);
    void skip() override { puzzleSolved_(); }

    Callback puzzleSolved_;
    int roundsWon_ = 0;
};

} // namespace larkmoor
