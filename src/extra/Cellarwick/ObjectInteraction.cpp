/*
 * Shows an object that can be turned by dragging. Once its clip is loaded, the blurred still goes
 * in beneath it and both fade in, the object a little later and sliding up. A press notes where
 * the drag starts and begins to listen for moves, each move may change the frame, and a release
 * ends the listening.
 */
#include "extra/Cellarwick/ObjectInteraction.hpp"

#include "platform/time/Tweens.hpp"

#include <utility>

namespace larkmoor::episodes::cellarwick {

namespace {

constexpr double BLUR = 9;
constexpr int MOVES_PER_VIEW = 2;

} // namespace

void ObjectInteraction::startInteraction(std::string_view key) {
    if (cover()) {
        name = key;
        main().loader.loadAsset(key, {this, &ObjectInteraction::objInteractAssetLoaded});
    }
}

void ObjectInteraction::objInteractAssetLoaded(const std::shared_ptr<Clip>& movie) {
    addChild(main().blurredStill(BLUR));
    object_ = &addChild(shared(dynamic_cast<Clip&>(*movie->children().at(0)).child("anim")));
    object_->listen(events::PRESS, {this, &ObjectInteraction::beginTurning});
    object_->listen(events::RELEASE, {this, &ObjectInteraction::removeInteractivity});

    alpha = object_->alpha = 0;
    object_->y = 100;
    tween(*this, 0.75, {.alpha = 1});
    tween(*object_, 1, {.y = 0, .alpha = 1}, {.ease = ease::cubicOut, .delay = 0.5});
}

void ObjectInteraction::beginTurning(Event& press) {
    startingPointX_ = press.position.x;
    object_->listen(events::MOVE, {this, &ObjectInteraction::turnTable});
}

void ObjectInteraction::removeInteractivity() {
    object_->stopListening(events::MOVE, {this, &ObjectInteraction::turnTable});
}

void ObjectInteraction::turnTable(Event& move) {
    // The exchange also makes this position the start of the next move, so `way` is the distance
    // since the last event and not since the press.
    const double way = move.position.x - std::exchange(startingPointX_, move.position.x);
    if (way == 0) {
        return;
    }
    const int next = object_->currentFrame() + (way > 0 ? 1 : -1);
    // Frames count from 1 and wrap round. With 10 frames, a move right on frame 10 goes to 1 at
    // once; on frame 4 the first move only counts, and the second shows frame 5.
    if (next < 1 || next > object_->totalFrames()) {
        object_->goToFrame(next < 1 ? object_->totalFrames() : 1);
    } else if (++moves_ == MOVES_PER_VIEW) {
        moves_ = 0;
        object_->goToFrame(next);
    }
}

} // namespace larkmoor::episodes::cellarwick
