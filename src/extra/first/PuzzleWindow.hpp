#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// A window of the second room. Its `_Close` only hides it, so the puzzle is found again as it was
/// left, and its skip button is `_Unlock`.
class PuzzleWindow : public Clip {
protected:
    PuzzleWindow();

    virtual void skip() = 0;

private:
    void inseritoInStage();
    void close();
};

} // namespace larkmoor
