/*
 * Locks the button for a number of seconds and unlocks it from a timer. Joining the stage starts
 * the first wait and a tap starts the next; the base kind keeps its wait in the state of the run,
 * where its buttons share it.
 */
#include "adventure/SkipButton.hpp"

#include "adventure/Game.hpp"
#include "platform/display/TextField.hpp"

namespace larkmoor {

namespace {

struct CountDownSource {
    int seconds = 200;
};

} // namespace

SkipButton::SkipButton() {
    whenJoined({this, [this] { lockFor(firstWait()); }});
    listen(events::TAP, {this, [this] { lockFor(waitAfterUse()); }});
}

int SkipButton::firstWait() const {
    return run().state<CountDownSource>().seconds;
}

int SkipButton::waitAfterUse() {
    // The first use stores and returns 400 in place of 200.
    return run().state<CountDownSource>().seconds *= 2;
}

void SkipButton::lockFor(int seconds) {
    countDown_ = seconds;
    setLocked(true);
    timer_.start();
}

// The unlock comes one tick after zero is shown, so a wait of 200 ends on tick 201.
void SkipButton::tick() {
    if (countDown_ == 0) {
        timer_.stop();
        setLocked(!mayUnlock());
    } else {
        --countDown_;
        if (auto* field = cover().findChild<TextField>("_txtCountDown")) {
            field->setText(std::to_string(countDown_));
        }
    }
}

void SkipButton::setLocked(bool locked) {
    cover().visible = locked;
    takesTaps = !locked;
    childrenTakeTaps = false;
}

int SkipButtonExtra::firstWait() const {
    const Game* game = Game::getInstance();
    return game != nullptr && game->gameDebugMode ? 2 : 100;
}

} // namespace larkmoor
