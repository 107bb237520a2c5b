/*
 * Ties the rope game to the room and to its on-screen buttons. The room's event activates it,
 * unless it was solved before, and the play button then creates an attempt. Presses and releases
 * are matched to controls by the name of their target and passed to the player of that attempt. A
 * loss brings the play button back, while a win saves the flag, tells the container and hides the
 * puzzle.
 */
#include "extra/first/rope/BallRopeJumpPuzzle.hpp"

#include "extra/first/AchievementsExtra.hpp"
#include "extra/first/LevelContainerExtra.hpp"
#include "extra/first/rope/BallRopeGame.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>
#include <utility>

namespace larkmoor {

namespace {

constexpr ProgressFlag SOLVED = Flag::LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO;

// Pairs a button's name with the player's method that it holds down.
struct Control {
    std::string_view button;
    void (rope::Player::*hold)(bool);

    // The rope is let go by other rules than the three steering buttons, as `onRelease` shows.
    bool steers() const { return hold != &rope::Player::holdRope; }
};

constexpr std::array<Control, 4> CONTROLS{{
    {"_leftBTN", &rope::Player::holdLeft},
    {"_rightBTN", &rope::Player::holdRight},
    {"_jumpBTN", &rope::Player::holdJump},
    {"_ropeBTN", &rope::Player::holdRope},
}};

const Control* controlUnder(const Event& touch) {
    const auto* found = std::ranges::find(CONTROLS, touch.target->name, &Control::button);
    return found != CONTROLS.end() ? found : nullptr;
}

} // namespace

BallRopeJumpPuzzle::BallRopeJumpPuzzle() {
    whenJoined({this, &BallRopeJumpPuzzle::inseritoInStage});
}

void BallRopeJumpPuzzle::inseritoInStage() {
    LevelContainerExtra::getInstance()->listen("Level04extra_ActivateComputerRiddle",
                                               {this, &BallRopeJumpPuzzle::activatePuzzle});
}

void BallRopeJumpPuzzle::activatePuzzle() {
    if (AchievementsExtra::has(SOLVED)) {
        visible = false;
    } else if (!isActive_) {
        // Runs once however often the event comes, or the listeners would be added again.
        init();
    }
}

void BallRopeJumpPuzzle::init() {
    // Set first, since `claimFingers` reads it.
    isActive_ = true;
    claimFingers();
    // One method serves for joining and leaving, as it decides by `onStage()`.
    listen(events::JOINED_STAGE, {this, &BallRopeJumpPuzzle::claimFingers});
    listen(events::LEFT_STAGE, {this, &BallRopeJumpPuzzle::claimFingers});

    showControls(false);
    computer()
        .child("_playGame")
        .listen(events::TAP, {this, &BallRopeJumpPuzzle::cominciaAGiocareTOUCH});
    listen(events::PRESS, {this, &BallRopeJumpPuzzle::onPress});
    // Heard on the stage, because a finger may be lifted far from the button it pressed.
    run().stage().listen(events::RELEASE, {this, &BallRopeJumpPuzzle::onRelease});
}

/// The rest of the game expects one finger at a time.
void BallRopeJumpPuzzle::claimFingers() {
    run().input().touchMode = isActive_ && onStage() ? TouchMode::TouchPoints : TouchMode::Plain;
}

void BallRopeJumpPuzzle::cominciaAGiocareTOUCH() {
    // A further tap during an attempt must not replace the game under way.
    if (isActive_ && !ballGame_) {
        ballGame_ = std::make_shared<BallRopeGame>(Callback{this, &BallRopeJumpPuzzle::gameWon},
                                                   Callback{this, &BallRopeJumpPuzzle::gameLost});
        computer().addChildAt(ballGame_, 1).name = "ballGame";
        showControls(true);
    }
}

void BallRopeJumpPuzzle::showControls(bool playing) const {
    computer().child("_playGame").visible = !playing;
    for (const Control& control : CONTROLS) {
        computer().child<DisplayObject>(control.button).visible = playing;
    }
}

void BallRopeJumpPuzzle::onPress(Event& press) {
    if (const Control* control = controlUnder(press); control != nullptr && ballGame_) {
        (ballGame_->player().*control->hold)(true);
        if (control->steers()) {
            // Remembered by finger, so that its release counts wherever it happens. A finger on
            // the rope is left out.
            steering_.insert(press.finger);
        }
    }
}

/// A finger that has slid off a steering button still lets go of it, or the ball would run on by
/// itself. The rope holds until a touch ends on its own button, which frees a mouse to swing it.
void BallRopeJumpPuzzle::onRelease(Event& release) {
    // Erased before the test for a game, so that a finger lifted after the attempt has ended does
    // not stay in the set.
    const bool wasSteering = steering_.erase(release.finger) > 0;
    const Control* control = controlUnder(release);
    if (!ballGame_) {
        return;
    }
    // A finger that pressed left and slid off has no control under it now, but `wasSteering` is
    // true. One that slid off the rope button changes nothing.
    if (wasSteering || (control != nullptr && control->steers())) {
        ballGame_->player().onButtonsUP();
    }
    if (control != nullptr && !control->steers()) {
        ballGame_->player().holdRope(false);
    }
}

void BallRopeJumpPuzzle::gameWon() {
    // Cleared before `claimFingers`, which then goes back to `Plain` even though the puzzle is
    // still on the stage.
    isActive_ = false;
    ballGame_.reset();
    claimFingers();
    // Saved before the event goes out, so that a listener asking for the flag finds it set.
    AchievementsExtra::reached(SOLVED);
    LevelContainerExtra::getInstance()->dispatch(SOLVED.key);
    visible = false;
}

void BallRopeJumpPuzzle::gameLost() {
    showControls(false);
    // The member is empty before the removal starts, so the play button can begin a new attempt.
    // The temporary keeps the game alive until the removal is done.
    std::exchange(ballGame_, nullptr)->removeFromParent();
}

} // namespace larkmoor
