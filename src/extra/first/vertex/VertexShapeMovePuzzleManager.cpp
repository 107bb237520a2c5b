/*
 * Runs one level in which the player drags corners until the shape matches the goal. The level's
 * art supplies numbered corners, handles and targets, which are tied together into pairs. While a
 * handle is held, each frame moves it and its corner to the pointer and redraws the polygon. A
 * release tests the handles against their targets, and both success and a skip end in the same
 * closing animation.
 */
#include "extra/first/vertex/VertexShapeMovePuzzleManager.hpp"

#include "extra/first/LevelContainerExtra.hpp"
#include "platform/display/Shape.hpp"
#include "platform/time/Tweens.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace larkmoor {

namespace {

// The first corners have no handle or target, and a goal's list starts with them too, so pair 0
// goes with corner 2.
constexpr std::size_t FIXED_CORNERS = 2;
constexpr Colour OUTLINE{0xfce803, 0.5};
constexpr Colour FILL_WHILE_DRAGGED{0x000000, 0.7};

std::string numbered(std::string_view name, std::size_t index) {
    return fmt::format("{}{:02}", name, index + 1);
}

} // namespace

void VertexShapeMovePuzzleManager::init(const std::vector<Point>& goal, Callback completed) {
    completed_ = std::move(completed);
    // The pairs have to be known before createGoalShape can place their targets. The goal is added
    // before the player's shape and so lies under it; targets and then handles are raised above
    // both.
    findParts();
    if (!goal.empty()) {
        createGoalShape(goal);
    }
    shape_ = &addChild(std::make_shared<Shape>());
    for (const Pair& pair : pairs_) {
        pair.target->raise();
    }
    for (const Pair& pair : pairs_) {
        pair.handle->raise();
    }
    generateShape();

    listen(events::PRESS, {this, &VertexShapeMovePuzzleManager::mouseDownDragCheck});
    listen(events::RELEASE, {this, &VertexShapeMovePuzzleManager::checkProgress});
    chapters().listen(SKIPPED, {this, &VertexShapeMovePuzzleManager::gameCompletedHandler});
}

void VertexShapeMovePuzzleManager::findParts() {
    while (DisplayObject* corner = findChild(numbered("_vertex", corners_.size()))) {
        corners_.push_back(corner);
    }
    // Needs at least two corners, as the count is unsigned. Five of them give three pairs, the
    // first made of vertexShapeCursor01, _vertex03 and _targetPos01.
    const std::size_t count = corners_.size() - FIXED_CORNERS;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string handle = "vertexShapeCursor"; // a lone one has no number
        pairs_.push_back({.handle = &child(count == 1 ? handle : numbered(handle, i)),
                          .corner = corners_[FIXED_CORNERS + i],
                          .target = &child(numbered("_targetPos", i))});
    }
}

void VertexShapeMovePuzzleManager::createGoalShape(const std::vector<Point>& goal) {
    Shape& shape = addChild(std::make_shared<Shape>());
    shape.fill(Path().polygon(goal), WHITE);
    shape.stroke(Path().polygon(goal), WHITE, 1);
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        pairs_[i].target->moveTo(goal.at(FIXED_CORNERS + i));
    }
}

void VertexShapeMovePuzzleManager::generateShape() {
    std::vector<Point> points;
    std::ranges::transform(corners_, std::back_inserter(points), &DisplayObject::position);
    shape_->clear();
    // See-through during a drag, so that the goal beneath can be seen.
    shape_->fill(Path().polygon(points), dragged_ != nullptr ? FILL_WHILE_DRAGGED : BLACK);
    shape_->stroke(Path().polygon(points), OUTLINE, 2);
}

void VertexShapeMovePuzzleManager::mouseDownDragCheck(Event& press) {
    const auto pressed = std::ranges::find(pairs_, press.target, &Pair::handle);
    if (pressed != pairs_.end()) {
        dragged_ = &*pressed;
        everyFrame({this, &VertexShapeMovePuzzleManager::followPointer});
    }
}

void VertexShapeMovePuzzleManager::followPointer() {
    dragged_->handle->moveTo(pointer());
    dragged_->corner->moveTo(pointer());
    generateShape();
}

void VertexShapeMovePuzzleManager::stopDragging() {
    // Cleared before the redraw below, which takes its fill from it.
    dragged_ = nullptr;
    stopEveryFrame({this, &VertexShapeMovePuzzleManager::followPointer});
    generateShape();
}

void VertexShapeMovePuzzleManager::checkProgress() {
    if (dragged_ != nullptr) {
        followPointer(); // it may have moved since the last frame
    }
    stopDragging();
    // Touching the target is enough; the closing tween brings the corners to the exact place.
    const auto isOnTarget = [](const Pair& pair) { return pair.handle->overlaps(*pair.target); };
    if (std::ranges::all_of(pairs_, isOnTarget)) {
        gameCompletedHandler();
    }
}

void VertexShapeMovePuzzleManager::gameCompletedHandler() {
    // Dragging and listening end first, so that a release or skip during the animation cannot
    // complete the level twice.
    stopDragging();
    stopListening(events::PRESS, {this, &VertexShapeMovePuzzleManager::mouseDownDragCheck});
    stopListening(events::RELEASE, {this, &VertexShapeMovePuzzleManager::checkProgress});
    chapters().stopListening(SKIPPED, {this, &VertexShapeMovePuzzleManager::gameCompletedHandler});
    for (const auto& [handle, corner, target] : pairs_) {
        handle->visible = false;
        // The polygon does not follow its corners by itself, so each update redraws it. The tween
        // takes 0.5 and the callback waits for 1, which leaves the finished shape on view for a
        // while.
        tween(*corner, 0.5, {.x = target->x, .y = target->y},
              {.onUpdate = {this, &VertexShapeMovePuzzleManager::generateShape}});
    }
    delayedCall(1, completed_);
}

} // namespace larkmoor
