/*
 * Turns a tree of display objects into a list of items in paint order, placed in pixels. A plain
 * container melts into the list, while an object with a window, mask, glow, colour change or blend
 * becomes a group with a list of its own. Items that miss the viewed area are dropped on the way.
 * The cover functions then tell which whole pixels an item surely hides, so they must rather claim
 * too little than too much.
 */
#include "platform/render/DrawList.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/graphics/Paintable.hpp"

#include <cmath>

namespace larkmoor {

namespace {

// Half a step of an 8-bit channel, about 0.00196. A child of alpha 0.04 in a parent of 0.04 comes
// to 0.0016 and is left out.
constexpr double FAINTEST_ALPHA = 0.5 / 255;

Rect boxAround(const DrawList& items) {
    Rect box;
    for (const DrawItem& item : items) {
        box = box.united(item.box);
    }
    return box;
}

class Flattener {
public:
    // The view is kept by reference and must outlive the flattener.
    explicit Flattener(const View& view) : view_(view), perspective_(run().stage().perspective) {}

    void add(const DisplayObject& object, const Matrix3D& placement, double alpha,
             DrawList& into) const {
        const bool needsGroup = object.window || object.mask || object.glow ||
                                object.colourTransform || object.blend != Blend::Normal;
        if (needsGroup) {
            addGroup(object, placement, alpha, into);
        } else {
            addContents(object, placement, alpha, into);
        }
    }

private:
    void addContents(const DisplayObject& object, const Matrix3D& placement, double alpha,
                     DrawList& into) const {
        if (const Container* container = object.asContainer()) {
            for (const auto& child : container->children()) {
                // Visibility and alpha are checked by the parent, so those of the root, which has
                // none here, do not count.
                if (child->visible && alpha * child->alpha >= FAINTEST_ALPHA) {
                    add(*child, placement * child->matrix3D(), alpha * child->alpha, into);
                }
            }
        } else if (auto content = object.content()) {
            if (auto item = placed(object, placement)) {
                item->box =
                    item->projection.map(content->bounds()).moved(item->offset).roundedOut();
                item->content = std::move(content);
                // Capped only at the leaf, so a container's alpha of 2 can still lift a child of
                // 0.4 to 0.8.
                item->alpha = std::min(alpha, 1.0);
                keep(std::move(*item), into);
            }
        }
    }

    void addGroup(const DisplayObject& object, const Matrix3D& placement, double alpha,
                  DrawList& into) const {
        auto group = placed(object, placement);
        if (!group) {
            return;
        }
        // Not add(), which would see the same effects again and never end. Alpha is passed down to
        // the items and not set on the group.
        addContents(object, placement, alpha, group->items);
        group->box = boxAround(group->items);
        if ((group->glow = object.glow) && !group->items.empty()) {
            // The blur is scaled by the view but not by the object: 10 units at 2.4 pixels each
            // become 24, and the box grows by 12 on each side. The window and mask are applied
            // afterwards, so they cut the glow's box too.
            group->glow->blur *= std::hypot(view_.toPixels.a, view_.toPixels.b);
            group->box = group->box.grown(std::ceil(group->glow->blur / 2));
        }
        if ((group->window = object.window)) {
            const Rect window = group->projection.map(*object.window).moved(group->offset);
            group->box = group->box.intersected(window.roundedOut());
        }
        if (object.mask) {
            // The mask is placed like a child of the object, but at alpha 1, whatever its own
            // alpha.
            add(*object.mask, placement * object.mask->matrix3D(), 1, group->mask.emplace());
            group->box = group->box.intersected(boxAround(*group->mask));
        }
        group->colourTransform = object.colourTransform;
        group->blend = object.blend;
        keep(std::move(*group), into);
    }

    std::optional<DrawItem> placed(const DisplayObject& object, const Matrix3D& placement) const {
        const auto onStage = Projection::of(placement, perspective_);
        // An object scaled to nothing in some direction has no inverse and is not drawn.
        if (!onStage || !onStage->matrix.inverted()) {
            return std::nullopt;
        }
        DrawItem item;
        item.object = &object;
        item.projection = view_.toPixels * *onStage;
        if (Matrix& matrix = item.projection.matrix;
            view_.snapToPixels && item.projection.isAffine()) {
            // The whole-pixel shift moves into `offset`: a translation of (10.4, 3.6) becomes (10,
            // 4). The matrix keeps only scale and turn, so whoever maps with it has to add the
            // offset, as the boxes here do.
            item.offset = {std::round(matrix.tx), std::round(matrix.ty)};
            matrix.tx = matrix.ty = 0;
        }
        return item;
    }

    void keep(DrawItem item, DrawList& into) const {
        if (item.box.overlaps(view_.area)) {
            into.push_back(std::move(item));
        }
    }

    const View& view_;
    Perspective perspective_;
};

} // namespace

Rect DrawItem::cover() const {
    if (!content) {
        return coverOfWindow();
    }
    return alpha == 1 ? opaqueArea() : Rect{};
}

// With the margin, edges at 10 and 20 still round to 10 and 20, while a left edge at 10.5 becomes
// 10.51 and rounds to 11, leaving the doubtful pixel out.
Rect DrawItem::opaqueArea() const {
    const bool isSolid =
        content && content->isOpaque() && projection.isAffine() && projection.matrix.isUpright();
    // A pixel is painted if its centre is inside; the margin settles the ties.
    return isSolid ? projection.map(content->bounds()).moved(offset).grown(-0.01).rounded()
                   : Rect{};
}

/// A group that only cuts its items to a window hides what its largest cover hides inside the
/// window's whole pixels.
Rect DrawItem::coverOfWindow() const {
    // A mask, glow, colour change or other blend could let something below show through, so such a
    // group covers nothing.
    const bool isCutOnly = window && !mask && !glow && !colourTransform && blend == Blend::Normal &&
                           projection.isAffine() && projection.matrix.isUpright();
    if (!isCutOnly) {
        return {};
    }
    // One item's cover, not the union of several, whose surrounding box might include gaps.
    Rect largest;
    for (const DrawItem& item : items) {
        if (const Rect inner = item.cover();
            inner.width * inner.height > largest.width * largest.height) {
            largest = inner;
        }
    }
    const Rect cut = projection.map(*window).moved(offset);
    // Rounded inwards, since the window may cut its edge pixels in part: 10.3 to 20.7 gives 11 to
    // 20. A window from 10.3 to 10.8 gives 11 and 10, holds no whole pixel and so covers nothing.
    const Point least{std::ceil(cut.x), std::ceil(cut.y)};
    const Point most{std::floor(cut.right()), std::floor(cut.bottom())};
    if (largest.empty() || least.x >= most.x || least.y >= most.y) {
        return {};
    }
    return largest.intersected(Rect::between(least, most));
}

DrawList flatten(const DisplayObject& root, const View& view) {
    DrawList list;
    Flattener(view).add(root, {}, 1, list);
    return list;
}

} // namespace larkmoor
