/*
 * Lists the art that can take taps, topmost first, and finds the first piece that a point hits.
 * One walk of the tree in collect() fills the list, carrying down the placement, the container
 * that would get the tap and the objects that cut the art. Queries then read only that list,
 * though windows, masks and shapes are asked afresh.
 */
#include "platform/input/HitMap.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

/// `point` is in the units of the mask's parent.
bool masks(const DisplayObject& mask, Point point) {
    const Point own = mask.matrix().inverted().value_or(Matrix{}).map(point);
    // A container masks with the union of its children.
    if (const Container* container = mask.asContainer()) {
        return std::ranges::any_of(container->children(),
                                   [&](const auto& child) { return masks(*child, own); });
    }
    return mask.touches(own);
}

// The cheap box test comes first; the exact shape and the cutters are asked only for points inside
// it.
bool takes(const HitMap::Spot& spot, Point point) {
    if (!spot.box.contains(point)) {
        return false;
    }
    const auto own = spot.toStage.unmap(point);
    return own && spot.art->touches(*own) &&
           std::ranges::all_of(spot.cutBy, [&](const DisplayObject* cutter) {
               const Point inCutter = cutter->fromStage(point);
               return (!cutter->window || cutter->window->contains(inCutter)) &&
                      (!cutter->mask || masks(*cutter->mask, inCutter));
           });
}

} // namespace

HitMap::HitMap(Container& stage) : stage_(stage) {
    collect(stage, {}, nullptr, false);
}

Container& HitMap::targetAt(Point point) const {
    const Spot* spot = spotAt(point);
    return spot != nullptr ? *spot->target : stage_;
}

const HitMap::Spot* HitMap::spotAt(Point point) const {
    const auto hit =
        std::ranges::find_if(spots_, [&](const Spot& spot) { return takes(spot, point); });
    // Outside the stage nothing is hit, even where art reaches beyond the edge.
    return hit != spots_.end() && STAGE_RECT.contains(point) ? &*hit : nullptr;
}

/// `target` gets the taps on the art here, and `isWhole` says that no inner container may.
void HitMap::collect(DisplayObject& object, const Matrix3D& placement, Container* target,
                     bool isWhole) {
    const bool cuts = object.window || object.mask;
    // Pushed before the children and popped after them, so each spot copies exactly the cutters on
    // its own path from the stage.
    if (cuts) {
        cutters_.push_back(&object);
    }
    if (object.asContainer() != nullptr) {
        auto& container = static_cast<Container&>(object);
        // With `childrenTakeTaps` false, all art further down counts for this container, or for
        // nobody if it takes no taps either, and then the subtree is skipped. Otherwise each inner
        // container decides anew for its own art.
        if (!isWhole) {
            target = container.takesTaps ? &container : nullptr;
            isWhole = !container.childrenTakeTaps;
        }
        const Children& children = container.children();
        // Later children are painted over earlier ones, so going backwards puts the topmost first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->visible && (target != nullptr || !isWhole)) {
                collect(**child, placement * (*child)->matrix3D(), target, isWhole);
            }
        }
    } else if (target != nullptr && object.takesTaps) {
        if (const auto toStage = Projection::of(placement, run().stage().perspective)) {
            spots_.push_back({&object, target, *toStage, toStage->map(object.bounds()), cutters_});
        }
    }
    if (cuts) {
        cutters_.pop_back();
    }
}

} // namespace larkmoor
