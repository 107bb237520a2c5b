#pragma once

#include "extra/first/matches/Equations.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The old hand's matchstick puzzle: six equations in turn. Each has a frame to be played on and
/// one for each of its solutions, and brings its own clip of matches.
class puzzleMatches : public Clip {
public:
    puzzleMatches();

    /// Shows it, at the first equation every time. `completed` runs after the last.
    void open(Callback completed);

    const Equation& equation() const { return equations().at(stage_); }
    Clip& matches() const { return child("matches"); }

private:
    void setUp(std::size_t stage);
    void onPress(Event& press);
    void startDrag(int match);
    void stopDrag();
    void succeed(const std::string& label);

    Callback completed_;
    std::size_t stage_ = 0;
    bool isInPlay_ = false;

    // The match taken last: its number, and where it came from.
    Watched<DisplayObject> taken_;
    int takenNumber_ = 0;
    Point home_;
};

} // namespace larkmoor
