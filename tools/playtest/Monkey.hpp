#pragma once

#include "platform/core/Random.hpp"
#include "playtest/Playtest.hpp"

namespace larkmoor::playtest {

/// A player with no plan: taps, drags and keys at any moment, the same for the same seed.
class Monkey {
public:
    explicit Monkey(Playtest& game) : game_(game), random_(game.options().seed) {}

    /// Plays up to so many inputs, and then kills the game: at once, or after showing that there is
    /// a way back to the games menu from wherever that has led. Throws Failure if there is none.
    void meddle(int mostInputs);

    int inputs() const { return inputs_; }
    Random& random() { return random_; }

private:
    void makeInput();
    void pause();
    Point anywhere(const Rect& area = STAGE_RECT);
    /// On something that takes taps, however small.
    Point onAnyTarget();
    void findTheWayOut();
    bool hasQuit() const;

    Playtest& game_;
    Random random_;
    int inputs_ = 0;
};

} // namespace larkmoor::playtest
