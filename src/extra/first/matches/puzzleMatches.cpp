/*
 * Takes one equation at a time from the first press to the dialog after its solution. A press on a
 * match starts a drag, a release caught on the stage ends it, and the drop either succeeds or
 * sends the match home. Success, by a match or by `_Unlock`, shows the solved frame, and the
 * dialog's callback sets up the next stage.
 */
#include "extra/first/matches/puzzleMatches.hpp"

#include "extra/first/LevelContainerExtra.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Input.hpp"

namespace larkmoor {

namespace {

/// In this one a dragged match keeps its depth.
constexpr std::size_t SECOND_STAGE = 1;

} // namespace

puzzleMatches::puzzleMatches() {
    listen(events::PRESS, {this, &puzzleMatches::onPress});
}

void puzzleMatches::open(Callback completed) {
    completed_ = std::move(completed);
    visible = true;
    setUp(0);
}

void puzzleMatches::setUp(std::size_t stage) {
    if (taken_) {
        taken_->moveTo(home_);
    }
    stage_ = stage;
    isInPlay_ = true;
    goToFrame(equation().label);
    // Follows the frame change, since each equation brings its own clip of matches.
    for (const auto& match : matches().children()) {
        match->handCursor = true;
    }
}

void puzzleMatches::onPress(Event& press) {
    const std::string& pressed = press.target->name;
    if (pressed == "_closeBtn") {
        visible = false;
    } else if (isInPlay_ && pressed == "_Unlock") {
        succeed(equation().skippedLabel);
    } else if (isInPlay_ && pressed.starts_with(equation().prefix)) {
        // With the prefix "matche1_", the name "matche1_6" leaves "6".
        startDrag(std::stoi(pressed.substr(equation().prefix.size())));
    }
}

void puzzleMatches::startDrag(int match) {
    Clip& taken = matches().child(equation().nameOf(match));
    taken_ = &taken;
    takenNumber_ = match;
    home_ = taken.position();
    if (stage_ != SECOND_STAGE) {
        taken.raise();
    }
    run().input().startDrag(taken);
    // On the stage, since something else may lie between the match and the finger by then.
    run().stage().listen(events::RELEASE, {this, &puzzleMatches::stopDrag}, Phase::Capture);
}

void puzzleMatches::stopDrag() {
    // Comes before the test of `taken_`, so that the listener and the drag end even if the match
    // is gone.
    run().stage().stopListening(events::RELEASE, {this, &puzzleMatches::stopDrag}, Phase::Capture);
    run().input().stopDrag();
    if (!taken_) {
        return;
    }
    const Equation::Solution* solution = equation().solvedBy(takenNumber_, taken_->position());
    taken_->moveTo(solution != nullptr ? solution->snap : home_);
    if (solution != nullptr) {
        succeed(solution->label);
    }
}

void puzzleMatches::succeed(const std::string& label) {
    // Until `setUp` runs again, a press can close the window but neither drag nor skip.
    isInPlay_ = false;
    goToFrame(label);
    // From the last stage, 5, `next` is 6, the size of the table, so `completed_` runs.
    const Callback goOn{this, [this, next = stage_ + 1] {
                            next < equations().size() ? setUp(next) : completed_();
                        }};
    chapters().hooks.callDialog(Dialog::veryGoodLev01Carcerato02Extra, 0.5, goOn);
}

} // namespace larkmoor
