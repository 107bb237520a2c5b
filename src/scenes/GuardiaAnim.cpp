/*
 * Plays the guard's pictures in two stretches, coming in and falling, each ended by the count in
 * stopAnim. The two flags let each stretch begin once.
 */
#include "scenes/GuardiaAnim.hpp"

#include "adventure/Sounds.hpp"
#include "platform/time/Clock.hpp"

#include <utility>

namespace larkmoor {

namespace {

// How many pictures are left when the top one shows him so. A fading run leaves one more, clear.
constexpr int STANDING = 4;
constexpr int ON_THE_FLOOR = 1;

} // namespace

GuardiaAnim::GuardiaAnim() {
    stopAnim = STANDING + 1;
}

void GuardiaAnim::callGuard() {
    if (!std::exchange(isCalled_, true)) {
        delayedCall(1.5, {this, &GuardiaAnim::walkIn});
    }
}

void GuardiaAnim::walkIn() {
    playSound(Sound::GUARD_ANIM);
    visible = true;
    animazione();
}

void GuardiaAnim::hitGuard(Callback callBack) {
    if (std::exchange(isHit_, true)) {
        return;
    }
    // More than 5 left means he isn't standing yet. The pending entrance is dropped, or it would
    // start after the blow, and he jumps to standing to fall from there.
    if (pictures() > STANDING + 1) {
        cancelDelayedCalls({this, &GuardiaAnim::walkIn});
        guardInTheRoom();
    }
    animationFinished = std::move(callBack);
    stopAnim = ON_THE_FLOOR + 1;
    animazione();
}

void GuardiaAnim::guardInTheRoom() {
    skipTo(STANDING);
}

void GuardiaAnim::guardOnTheFloor() {
    isHit_ = true;
    skipTo(ON_THE_FLOOR);
}

void GuardiaAnim::skipTo(int picturesLeft) {
    isCalled_ = true;
    // From ten pictures, standing skips 6 and lying skips 9.
    showFrame(pictures() - picturesLeft);
    visible = true;
}

} // namespace larkmoor
