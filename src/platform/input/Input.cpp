/*
 * Keeps track of what each finger is over and what it pressed, and sends the matching events to
 * containers. Presses, moves and releases go through arrive(), which records the pointer, moves a
 * dragged object, finds the target and sends leave and enter before the main event. Listeners may
 * change the tree at any of these steps, so targets are held or watched and hit maps are built
 * afresh.
 */
#include "platform/input/Input.hpp"

#include "platform/input/HitMap.hpp"

#include <algorithm>
#include <utility>

namespace larkmoor {

void Input::press(Point at, int finger) {
    if (!ignores(finger)) {
        const auto target = arrive(at, finger);
        touches_[finger].isDown = true;
        touches_[finger].pressed = target.get();
        send(*target, events::PRESS, finger);
    }
}

void Input::move(Point to, int finger) {
    // Only the mouse can move without being down; any other finger is one that was ignored.
    if (!ignores(finger) && (finger == MOUSE || touches_.contains(finger))) {
        send(*arrive(to, finger), events::MOVE, finger);
    }
}

void Input::release(Point at, int finger) {
    // A finger whose press was ignored has no entry here, so its release is ignored too.
    if (!touches_.contains(finger) || !touches_[finger].isDown) {
        return;
    }
    const auto target = arrive(at, finger);
    // Settled before RELEASE is sent, so its listeners cannot change whether this is a tap.
    const bool isTap = std::exchange(touches_[finger].pressed, {}).get() == target.get();
    touches_[finger].isDown = false;
    send(*target, events::RELEASE, finger);
    if (isTap) {
        send(*target, events::TAP, finger);
    }
    // A finger is lifted off; the mouse stays, perhaps over something new.
    hover(finger == MOUSE ? &HitMap(stage_).targetAt(at) : nullptr, finger);
    if (finger != MOUSE) {
        touches_.erase(finger);
    }
}

void Input::keyDown(Key key) {
    stage_.dispatch({.type = std::string(events::KEY_DOWN), .key = key});
}

void Input::keyUp(Key key) {
    stage_.dispatch({.type = std::string(events::KEY_UP), .key = key});
}

bool Input::wantsHandCursor() const {
    const auto mouse = touches_.find(MOUSE);
    return mouse != touches_.end() && mouse->second.over && mouse->second.over->handCursor;
}

void Input::startDrag(DisplayObject& object) {
    if (const Container* parent = object.parent()) {
        dragged_ = &object;
        // The offset is in the parent's units: an object at (100, 50) taken at (110, 55) keeps
        // (-10, -5), and a pointer at (150, 80) puts it at (140, 75).
        dragOffset_ = object.position() - parent->pointer();
        dragFinger_ = lastFinger_;
    }
}

bool Input::ignores(int finger) const {
    // A finger that is already down is never ignored, so its moves and release still get through.
    const auto isDown = [](const auto& touch) { return touch.second.isDown; };
    const auto own = touches_.find(finger);
    return touchMode == TouchMode::Plain && !(own != touches_.end() && isDown(*own)) &&
           std::ranges::any_of(touches_, isDown);
}

std::shared_ptr<Container> Input::arrive(Point at, int finger) {
    pointer_ = at;
    lastFinger_ = finger;
    // The object moves before the hit test, which thus sees it in its new place.
    if (dragged_ && finger == dragFinger_ && dragged_->parent() != nullptr) {
        dragged_->moveTo(dragged_->parent()->pointer() + dragOffset_);
    }
    auto target = shared(HitMap(stage_).targetAt(at));
    hover(target.get(), finger);
    return target;
}

void Input::hover(Container* target, int finger) {
    const Watched<Container> now = target;
    // The new target is stored before any event goes out, and watched because a LEAVE listener may
    // destroy it.
    const Watched<Container> before = std::exchange(touches_[finger].over, now);
    if (before.get() == target) {
        return;
    }
    if (before) {
        send(*before.get(), events::LEAVE, finger);
    }
    if (now) {
        send(*now.get(), events::ENTER, finger);
    }
}

// The position is that of the last pointer event, so arrive() has to run first.
void Input::send(Container& target, std::string_view type, int finger) {
    target.dispatch(
        {.type = std::string(type), .bubbles = true, .position = pointer_, .finger = finger});
}

} // namespace larkmoor
