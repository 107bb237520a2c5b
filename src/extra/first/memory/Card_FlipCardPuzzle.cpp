/*
 * Turns a card between its two faces, one step for each frame. The public calls pick a `Turn` and
 * a callback through `start`, and the frame handler works on that turn until it is back at `None`.
 * A show passes by itself from turning up to turning down.
 */
#include "extra/first/memory/Card_FlipCardPuzzle.hpp"

#include "platform/time/Clock.hpp"

#include <utility>

namespace larkmoor {

namespace {

// Has to divide `FACE_UP` evenly, so that the angle lands exactly on 180 and on 0: 18 frames for a
// half turn.
constexpr double STEP = 10;
constexpr double FACE_UP = 180;
constexpr int FRAMES_ON_SHOW = 10;

} // namespace

Card_FlipCardPuzzle::Card_FlipCardPuzzle() {
    childrenTakeTaps = false;
}

void Card_FlipCardPuzzle::revealCard(Callback callBack) {
    takesTaps = false;
    start(Turn::Reveal, std::move(callBack));
}

void Card_FlipCardPuzzle::coverCard() {
    takesTaps = false;
    start(Turn::Cover, {});
}

void Card_FlipCardPuzzle::carousel(Callback carousellFinished) {
    start(Turn::Show, std::move(carousellFinished));
}

void Card_FlipCardPuzzle::start(Turn turn, Callback then) {
    turn_ = turn;
    then_ = std::move(then);
    waitingTime_ = 0;
    showTopFace();
    everyFrame({this, &Card_FlipCardPuzzle::onEnterFrameCard});
}

void Card_FlipCardPuzzle::onEnterFrameCard() {
    if (turn_ == Turn::Reveal || turn_ == Turn::Show) {
        turnUp();
    }
    // Tested afresh and not as an `else`, for `turnUp` may just have changed the turn to `Cover`,
    // itself or through its callback. The card then starts down in this same frame.
    if (turn_ == Turn::Cover) {
        turnDown();
    }
    // By the angle and not by its passing 90, for a card may be turned back just there.
    if (const bool isUp = rotationY > FACE_UP / 2; std::exchange(isFaceUp_, isUp) != isUp) {
        // Moves the lower face above the other. Going up, this happens at 100 degrees, and coming
        // down at 90.
        addChildAt(children()[0], 1);
        showTopFace();
    }
    if (turn_ == Turn::None) {
        stopEveryFrame({this, &Card_FlipCardPuzzle::onEnterFrameCard});
    }
}

void Card_FlipCardPuzzle::showTopFace() {
    if (children().size() >= 2) {
        children()[0]->visible = false;
        children()[1]->visible = true;
    }
}

void Card_FlipCardPuzzle::turnUp() {
    if (rotationY < FACE_UP) {
        rotationY += STEP;
    } else if (turn_ == Turn::Reveal || ++waitingTime_ == FRAMES_ON_SHOW) {
        // Set before the callback, which may start another turn that a later assignment would wipe
        // out.
        turn_ = turn_ == Turn::Show ? Turn::Cover : Turn::None;
        then_();
    }
}

void Card_FlipCardPuzzle::turnDown() {
    if (rotationY > 0) {
        rotationY -= STEP;
    } else {
        turn_ = Turn::None;
        takesTaps = true;
    }
}

} // namespace larkmoor
