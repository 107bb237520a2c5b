/*
 * Shows the hourglass and parks it again; each showing also sets a hide for ten seconds later, so
 * a forgotten one does not stay up.
 */
#include "launcher/BusyOverlay.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

constexpr double LONGEST_SHOWING = 10;
constexpr double STEP_DEGREES = 15;
constexpr double PARKED_X = -1500;

} // namespace

void BusyOverlay::show(Mode mode) {
    clip_->x = 0;
    clip_->visible = true;
    run().stage().addChild(clip_);
    delayedCall(LONGEST_SHOWING, {this, &BusyOverlay::hide});
    if (mode == Mode::Pulse) {
        hourglass().rotation = 0;
        tween(hourglass(), 1, {.alpha = 0.2}, {.repeat = Motion::ENDLESS, .yoyo = true});
    } else {
        // Steps add up until a hide: two showings in a row turn it 30 degrees in all.
        hourglass().rotation += STEP_DEGREES;
    }
}

void BusyOverlay::hide() {
    clip_->x = PARKED_X;
    clip_->visible = false;
    // The endless pulse must stop first, or it would go on changing the alpha restored below.
    stopTweens(hourglass());
    hourglass().rotation = 0;
    hourglass().alpha = 1;
}

} // namespace larkmoor
