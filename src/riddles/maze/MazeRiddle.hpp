#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

class MazeDisplay;

/// A pocket maze whose ball is steered with a wheel. It takes over as it joins the stage, and hides
/// itself at the exit. No scene has one yet; its art says how to place it.
class MazeRiddle : public Clip {
public:
    MazeRiddle();

private:
    void setUpMaze();
    void newMaze();
    void helpClicked();
    void overHandler();

    void onDown();
    void onEnter();
    void onUp();

    MazeDisplay* mazeDisp_ = nullptr;
};

} // namespace larkmoor
