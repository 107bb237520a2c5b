/*
 * Ties an object to the tree it stands in: its visibility, its place on the stage, its listeners
 * and the news of joining or leaving. Geometry is worked out afresh on each call by walking up the
 * parents, then projecting through the stage's perspective. Events go down the same chain and back
 * up. onStage asks the tree, whereas joined_ records what has been announced, so the two can
 * differ for a moment while a change is under way.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/graphics/Paintable.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

// Returns a copy, so that loops over it survive handlers that change the children.
Children childrenOf(const DisplayObject& object) {
    const Container* container = object.asContainer();
    return container != nullptr ? container->children() : Children{};
}

} // namespace

bool DisplayObject::onStage() const {
    return isInside(run().stage());
}

bool DisplayObject::shown() const {
    // Without a parent, only the stage itself passes, so nothing in a detached tree counts as
    // shown.
    return visible && (parent_ != nullptr ? parent_->shown() : onStage());
}

bool DisplayObject::isInside(const DisplayObject& other) const {
    return this == &other || (parent_ != nullptr && parent_->isInside(other));
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

void DisplayObject::raise() {
    if (parent_ != nullptr) {
        parent_->addChild(shared(*this));
    }
}

Rect DisplayObject::bounds() const {
    const auto paintable = content();
    return paintable ? paintable->bounds() : Rect{};
}

Rect DisplayObject::boundsOnStage() const {
    if (asContainer() == nullptr) {
        return toStage().map(bounds());
    }
    // Each child is mapped on its own, which keeps the box tighter than mapping the container's
    // whole box when something is turned.
    Rect all;
    for (const auto& child : asContainer()->children()) {
        all = all.united(child->boundsOnStage());
    }
    return window ? all.intersected(toStage().map(*window)) : all;
}

bool DisplayObject::overlaps(const DisplayObject& other) const {
    return boundsOnStage().overlaps(other.boundsOnStage());
}

Matrix3D DisplayObject::placementOnStage() const {
    return parent_ != nullptr ? parent_->placementOnStage() * matrix3D() : matrix3D();
}

Projection DisplayObject::toStage() const {
    // What cannot be projected shrinks to a single point, so its bounds have no area, and
    // fromStage finds no inverse and gives (0, 0).
    return Projection::of(placementOnStage(), run().stage().perspective)
        .value_or(Projection{Matrix::scaling(0), {}});
}

Point DisplayObject::pointer() const {
    return fromStage(run().input().pointer());
}

bool DisplayObject::touches(Point point) const {
    return bounds().contains(point);
}

void DisplayObject::listen(std::string_view type, Handler handler, Phase phase) {
    addListener({std::string(type), std::move(handler), phase, false});
}

void DisplayObject::whenJoined(Handler handler) {
    addListener({std::string(events::JOINED_STAGE), std::move(handler), Phase::Bubble, true});
}

void DisplayObject::addListener(Listener listener) {
    std::erase_if(listeners_, [](const Listener& other) { return !other.handler; });
    // `once` is not compared: if a handler already listens for joining in the bubble phase,
    // whenJoined adds nothing and the lasting listener stays.
    const auto isSame = [&](const Listener& other) {
        return other.type == listener.type && other.phase == listener.phase &&
               other.handler == listener.handler;
    };
    if (std::ranges::none_of(listeners_, isSame)) {
        listeners_.push_back(std::move(listener));
    }
}

void DisplayObject::stopListening(std::string_view type, const Handler& handler, Phase phase) {
    std::erase_if(listeners_, [&](const Listener& listener) {
        return listener.type == type && listener.phase == phase && listener.handler == handler;
    });
}

void DisplayObject::dispatch(Event event) {
    // The road is fixed, and all on it kept alive, before any handler can change the tree.
    std::vector<std::shared_ptr<DisplayObject>> road;
    for (DisplayObject* object = this; object != nullptr; object = object->parent_) {
        road.push_back(shared(*object));
    }
    event.target = this;
    // road[0] is the target. For a child in a clip on the stage, the stage and then the clip hear
    // the capture phase; the target itself hears only the bubble phase. `stopped` is checked
    // between objects, so other listeners on the same object still run.
    for (std::size_t i = road.size() - 1; i > 0 && !event.stopped; --i) {
        road[i]->notify(event, Phase::Capture);
    }
    for (std::size_t i = 0; i < (event.bubbles ? road.size() : 1) && !event.stopped; ++i) {
        road[i]->notify(event, Phase::Bubble);
    }
}

void DisplayObject::notify(Event& event, Phase phase) {
    const auto hears = [&](const Listener& listener) {
        return listener.phase == phase && listener.type == event.type;
    };
    // Copied, and one-time listeners dropped, before the first one runs, as handlers may add,
    // remove or dispatch again. A listener removed during this round is still called in it.
    std::vector<Listener> hearing;
    std::ranges::copy_if(listeners_, std::back_inserter(hearing), hears);
    std::erase_if(listeners_,
                  [&](const Listener& listener) { return listener.once && hears(listener); });
    for (const Listener& listener : hearing) {
        event.currentTarget = this;
        listener.handler(event);
    }
}

void DisplayObject::announceJoining() {
    // Children added by a JOINED_STAGE handler were already told by addChild, and stop here when
    // their parent's loop reaches them.
    if (joined_ || parent_ == nullptr || !parent_->joined_) {
        return;
    }
    const auto kept = shared(*this);
    joined_ = true;
    dispatch(events::JOINED_STAGE);
    for (const auto& child : childrenOf(*this)) {
        child->announceJoining();
    }
    // A handler may have taken it off the stage again.
    if (joined_) {
        afterJoining();
    }
}

void DisplayObject::announceLeaving() {
    // If a handler puts the object back during the loop below, its remaining children stop here
    // and stay joined.
    if (!joined_ || (parent_ != nullptr && parent_->joined_)) {
        return;
    }
    joined_ = false;
    dispatch(events::LEFT_STAGE);
    for (const auto& child : childrenOf(*this)) {
        child->announceLeaving();
    }
}

} // namespace larkmoor
