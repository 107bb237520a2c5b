/*
 * Fades the top picture over 1.3 s, removes it and fades the next, each step starting the
 * following one, until stopAnim is reached.
 */
#include "adventure/GameAnimation.hpp"

#include "platform/time/Tweens.hpp"

namespace larkmoor {

void GameAnimation::animazione() {
    if (pictures() > 0) {
        tween(*children().back(), 1.3, {.alpha = 0},
              {.then = {this, &GameAnimation::ProssimoFrame}});
    }
}

void GameAnimation::showFrame(int num) {
    for (; num > 0 && pictures() > 0; --num) {
        removeChild(*children().back());
    }
}

void GameAnimation::ProssimoFrame() {
    // From four pictures with stopAnim 2, three fades run and two pictures go.
    if (pictures() > stopAnim) {
        showFrame(1);
        animazione();
    } else if (pictures() == 2 && !hasJustFinished_) {
        hasJustFinished_ = true;
        delayedCall(2, {this, [this] { hasJustFinished_ = false; }});
        animationFinished();
    }
}

} // namespace larkmoor
