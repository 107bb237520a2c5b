#pragma once

#include "platform/core/Random.hpp"
#include "playtest/Playtest.hpp"

namespace larkmoor::playtest {

/// A player with no plan: taps, drags and keys at any moment, the same for the same seed.
class Monkey {
public:
    /// What it did, to show that it went everywhere that it should.
    struct Tally {
        int inputs = 0;
        int inFades = 0;   ///< made while something dark covered the stage, half seen through
        int inDialogs = 0; ///< while a dialog's click area was up
        int inLoads = 0;   ///< while the loading screen was up
        int homeButtons = 0;
        int mainMenus = 0; ///< taps on the adventure's "main menu"
        int waysOut = 0;   ///< times that it found its way back to the games menu
    };

    explicit Monkey(Playtest& game) : game_(game), random_(game.options().seed) {}

    /// Plays up to so many inputs, and then kills the game: at once, or after showing that there is
    /// a way back to the games menu from wherever that has led. Throws Failure if there is none.
    void meddle(int mostInputs);

    const Tally& tally() const { return tally_; }
    Random& random() { return random_; }

private:
    struct Moment {
        bool fade = false;
        bool dialog = false;
        bool load = false;
        bool any() const { return fade || dialog || load; }
    };

    void makeInput();
    /// Taps the home button, or the gear and then "main menu", whichever this section has.
    void headForTheMenu();
    void pause();
    Moment moment() const;
    void count(const Moment& moment);
    /// Taps there, and tells the log what it hit, as every input is told.
    void tap(Point point);
    void tell(const std::string& input) const;
    Point anywhere(const Rect& area = STAGE_RECT);
    /// On something that takes taps, however small.
    Point onAnyTarget();
    void findTheWayOut();
    bool hasQuit() const;

    Playtest& game_;
    Random random_;
    Tally tally_;
};

} // namespace larkmoor::playtest
