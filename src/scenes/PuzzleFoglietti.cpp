#include "scenes/PuzzleFoglietti.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>
#include <utility>

namespace larkmoor {

namespace {

/// Where the middle of a scrap may be left: on the stage, and clear of the item column.
constexpr Rect WITHIN_REACH{20, 20, 680, 410};

} // namespace

PuzzleFoglietti::PuzzleFoglietti() {
    listen(events::PRESS, {this, &PuzzleFoglietti::onPress});
}

void PuzzleFoglietti::onPress(Event& press) {
    DisplayObject& pressed = *press.target;
    if (pressed.name == "close") {
        visible = false;
    } else if (pressed.parent() == this) {
        fogliettoSelezionato_ = &pressed;
        pressed.raise();
        run().input().startDrag(pressed);
        // On the stage, since the finger may come up over something that is not the board's.
        run().stage().listen(events::RELEASE, {this, &PuzzleFoglietti::onRelease});
    }
}

void PuzzleFoglietti::onRelease() {
    if (const auto scrap = std::exchange(fogliettoSelezionato_, {})) {
        run().input().stopDrag();
        scrap->x = std::clamp(scrap->x, WITHIN_REACH.x, WITHIN_REACH.right());
        scrap->y = std::clamp(scrap->y, WITHIN_REACH.y, WITHIN_REACH.bottom());
    }
}

} // namespace larkmoor
