#include "platform/render/Screen.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The rectangles to paint again, none overlapping another.
class Damage {
public:
    explicit Damage(const Rect& within) : within_(within) {}

    void add(Rect rect) {
        rect = rect.intersected(within_);
        if (rect.empty()) {
            return;
        }
        const auto belongsWith = [&](const Rect& other) {
            return rect.overlaps(other) ||
                   areaOf(rect.united(other)) < 1.2 * (areaOf(rect) + areaOf(other));
        };
        for (auto other = rects.end();
             (other = std::ranges::find_if(rects, belongsWith)) != rects.end();) {
            rect = rect.united(*other);
            rects.erase(other);
        }
        rects.push_back(rect);
    }

    /// Adds whatever is not in both lists, unchanged and in the same order.
    void addDifference(const DrawList& before, const DrawList& after) {
        auto unmatched = before.begin();
        for (const DrawItem& item : after) {
            const auto same = std::find(unmatched, before.end(), item);
            if (same == before.end()) {
                add(item.box);
                continue;
            }
            std::for_each(unmatched, same, [this](const DrawItem& gone) { add(gone.box); });
            unmatched = std::next(same);
        }
        std::for_each(unmatched, before.end(), [this](const DrawItem& gone) { add(gone.box); });
    }

    std::vector<Rect> rects;

private:
    Rect within_;
};

} // namespace

Screen::Screen(int width, int height) : surface_(width, height) {
    const Rect window = surface_.rect();
    const double scale = std::min(window.width / STAGE_WIDTH, window.height / STAGE_HEIGHT);
    const Rect size = Matrix::scaling(scale).map(STAGE_RECT).roundedOut();
    view_.area = size.moved(window.centre() - size.centre()).rounded();
    view_.toPixels = Matrix::fitting(STAGE_RECT, view_.area);
    view_.snapToPixels = true;
    Renderer().draw({}, surface_, window, BLACK);
}

std::vector<Rect> Screen::update() {
    DrawList list = flatten(run().stage(), view_);
    const bool isFirst = !drawn_;
    Damage damage(view_.area);
    if (isFirst) {
        damage.add(view_.area);
    } else {
        damage.addDifference(*drawn_, list);
    }

    for (const Rect& rect : damage.rects) {
        Renderer{.cache = &cache_}.draw(list, surface_, rect, BLACK);
    }
    drawn_ = std::move(list);
    if (!damage.rects.empty()) {
        cache_.trim(*drawn_);
    }
    return isFirst ? std::vector{surface_.rect()} : damage.rects;
}

} // namespace larkmoor
