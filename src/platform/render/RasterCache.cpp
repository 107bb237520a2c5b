#include "platform/render/RasterCache.hpp"

#include "platform/graphics/Effects.hpp"
#include "platform/graphics/Paintable.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

namespace {

bool isSame(const std::weak_ptr<const Paintable>& kept,
            const std::shared_ptr<const Paintable>& content) {
    return !kept.owner_before(content) && !content.owner_before(kept);
}

Surface paintFlat(const Paintable& content, const Matrix& toPixels, const Rect& size) {
    Surface surface(size);
    Painter painter(surface);
    painter.transform(toPixels);
    content.paint(painter, {});
    return surface;
}

/// Paints the content flat, about as finely as its longer sides appear, and then bends that.
Surface paintInPerspective(const Paintable& content, const Projection& toPixels, const Rect& size) {
    constexpr double LONGEST_SIDE = 2048;
    const Rect bounds = content.bounds();
    const auto seenLength = [&](Point from, Point to) {
        return std::clamp(std::ceil(distance(toPixels.map(from), toPixels.map(to))), 1.0,
                          LONGEST_SIDE);
    };
    const Point topRight{bounds.right(), bounds.y};
    const Point bottomLeft{bounds.x, bounds.bottom()};
    const Point bottomRight{bounds.right(), bounds.bottom()};
    const Rect flat{
        0, 0, std::max(seenLength(bounds.origin(), topRight), seenLength(bottomLeft, bottomRight)),
        std::max(seenLength(bounds.origin(), bottomLeft), seenLength(topRight, bottomRight))};

    Surface surface(size);
    warp(paintFlat(content, Matrix::fitting(bounds, flat), flat),
         toPixels * Matrix::fitting(flat, bounds), surface);
    return surface;
}

} // namespace

Raster rasterise(const DrawItem& item, const Rect& part) {
    const Point at = part.origin() - item.offset;
    const Projection toPixels = Matrix::translation(at * -1) * item.projection;
    return {toPixels.isAffine() ? paintFlat(*item.content, toPixels.matrix, part)
                                : paintInPerspective(*item.content, toPixels, part),
            at};
}

Raster RasterCache::get(const DrawItem& item) {
    const auto known = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return isSame(entry.content, item.content) && entry.projection == item.projection;
    });
    if (known != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, known);
    } else {
        entries_.push_front({item.content, item.projection, rasterise(item, item.box)});
    }
    return entries_.front().raster;
}

bool RasterCache::isMoving(const DrawItem& item) const {
    bool elsewhere = false;
    for (const Entry& entry : entries_) {
        if (isSame(entry.content, item.content)) {
            if (entry.projection == item.projection) {
                return false;
            }
            elsewhere = true;
        }
    }
    return elsewhere;
}

void RasterCache::trim(const DrawList& onShow) {
    for (Entry& entry : entries_) {
        entry.onShow = entry.contentOnShow = false;
    }
    mark(onShow);
    std::size_t spare = 0;
    std::erase_if(entries_, [&](const Entry& entry) {
        if (entry.onShow) {
            return false;
        }
        // What shows at another size by now is being tweened, and will not be this size again.
        return entry.content.expired() || entry.contentOnShow ||
               (spare += entry.raster.surface.bytes()) > BUDGET;
    });
}

void RasterCache::mark(const DrawList& onShow) {
    for (const DrawItem& item : onShow) {
        mark(item.items);
        if (item.mask) {
            mark(*item.mask);
        }
        for (Entry& entry : entries_) {
            if (isSame(entry.content, item.content)) {
                entry.contentOnShow = true;
                entry.onShow |= entry.projection == item.projection;
            }
        }
    }
}

} // namespace larkmoor
