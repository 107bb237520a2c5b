#pragma once

#include "platform/display/Clip.hpp"

#include <set>

namespace larkmoor {

class BallRopeGame;

/// The rope game's computer. Once the room has activated it, its play button starts an attempt and
/// its four buttons steer the ball. A win saves LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO and sends
/// the event of that name on the container.
class BallRopeJumpPuzzle : public Clip {
public:
    BallRopeJumpPuzzle();

private:
    void inseritoInStage();
    void activatePuzzle();
    void init();
    void claimFingers();

    /// "Start playing".
    void cominciaAGiocareTOUCH();
    void showControls(bool playing) const;
    void onPress(Event& press);
    void onRelease(Event& release);
    void gameWon();
    void gameLost();

    Clip& computer() const { return child("_ballRopePuzzle"); }

    /// From the first activation until the win.
    bool isActive_ = false;
    /// The attempt under way.
    std::shared_ptr<BallRopeGame> ballGame_;
    /// The fingers that came down on left, right or jump.
    std::set<int> steering_;
};

} // namespace larkmoor
