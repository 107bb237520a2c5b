/*
 * Drags the skull 60 to the right, from the same grip each time, until the ring can be reached and
 * tapped.
 */
#include "playtest/solvers/Skull.hpp"

namespace larkmoor::playtest {

void solveSkull(Playtest& game) {
    constexpr int MOST_DRAGS = 20;
    const Point grip = game.await("anim");
    game.wait(1.5); // it rises into view
    for (int drag = 0; drag < MOST_DRAGS && !game.reaches("CUSTOM_anello"); ++drag) {
        game.drag(grip, grip + Point{60, 0});
    }
    game.tap("CUSTOM_anello");
}

} // namespace larkmoor::playtest
