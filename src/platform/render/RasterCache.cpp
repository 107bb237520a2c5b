/*
 * Turns the content of draw items into pixels and keeps them between frames, found again by
 * content and projection but not by offset, so that an item that merely slides is copied. Affine
 * items are painted straight at their final size; those in perspective are painted flat and then
 * warped, and the flat painting is kept for further angles. A lookup moves what it finds to the
 * front of its list, and trimming relies on that order to drop the oldest first. One mutex guards
 * all of this state; the private methods take no lock and count on their caller to hold it.
 */
#include "platform/render/RasterCache.hpp"

#include "platform/graphics/Effects.hpp"
#include "platform/graphics/Paintable.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

namespace {

// Compares owners rather than locking the pointer, so it still works once the content is gone. The
// weak pointer keeps the control block alive, so a new content at the same address cannot pass for
// an expired one.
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

/// The size at which a content is painted flat before it is bent: about as finely as its longest
/// side appears, in steps, so that one painting serves a thing that turns for many frames.
Rect flatSize(const Rect& bounds, const Projection& toPixels) {
    constexpr double LONGEST_SIDE = 2048;
    constexpr double STEPS_TO_A_DOUBLING = 8;
    const Point topRight{bounds.right(), bounds.y};
    const Point bottomLeft{bounds.x, bounds.bottom()};
    const Point bottomRight{bounds.right(), bounds.bottom()};
    const auto seen = [&](Point from, Point to) {
        return distance(toPixels.map(from), toPixels.map(to));
    };
    // Perspective shows opposite sides at different lengths; the longer one decides, so that the
    // nearer side is painted finely enough.
    const double across = std::max(seen(bounds.origin(), topRight), seen(bottomLeft, bottomRight));
    const double down = std::max(seen(bounds.origin(), bottomLeft), seen(topRight, bottomRight));
    // The floor keeps the logarithm finite when the projected sides shrink to nothing.
    double scale = std::max({across / bounds.width, down / bounds.height, 1e-3});
    // Rounds up to the next eighth of a doubling: 0.7 has the logarithm -0.515, which becomes -0.5
    // and so a scale of 0.707. A content of 400 by 300 is then painted at 283 by 213.
    scale = std::exp2(std::ceil(std::log2(scale) * STEPS_TO_A_DOUBLING) / STEPS_TO_A_DOUBLING);
    scale = std::min(scale, LONGEST_SIDE / std::max(bounds.width, bounds.height));
    return {0, 0, std::max(1.0, std::ceil(bounds.width * scale)),
            std::max(1.0, std::ceil(bounds.height * scale))};
}

Raster bent(const Surface& flat, const DrawItem& item, const Rect& part) {
    // The place before the offset: if the part starts at x = 120 and the offset is 20, this is
    // 100. Whoever draws the raster adds the item's current offset.
    const Point at = part.origin() - item.offset;
    const Projection toPixels = Matrix::translation(at * -1) * item.projection;
    Surface surface(part);
    warp(flat, toPixels * Matrix::fitting(flat.rect(), item.content->bounds()), surface);
    return {surface, at};
}

Surface paintedFlat(const DrawItem& item) {
    const Rect bounds = item.content->bounds();
    const Rect size = flatSize(bounds, item.projection);
    return paintFlat(*item.content, Matrix::fitting(bounds, size), size);
}

} // namespace

Raster rasterise(const DrawItem& item, const Rect& part) {
    if (!item.projection.isAffine()) {
        return bent(paintedFlat(item), item, part);
    }
    const Point at = part.origin() - item.offset;
    const Matrix toPixels = Matrix::translation(at * -1) * item.projection.matrix;
    return {paintFlat(*item.content, toPixels, part), at};
}

// Paints while it holds the lock, so a second thread that wants the same item waits and then finds
// it. The whole box is made, not just the part wanted now, since later callers may need another.
Raster RasterCache::get(const DrawItem& item) {
    const std::scoped_lock lock(mutex_);
    const auto known = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return isSame(entry.content, item.content) && entry.projection == item.projection;
    });
    if (known != entries_.end()) {
        // Relinks the node without copying it. Whichever branch runs, the wanted entry ends up in
        // front, where the return reads it.
        entries_.splice(entries_.begin(), entries_, known);
    } else if (item.projection.isAffine()) {
        entries_.push_front({item.content, item.projection, rasterise(item, item.box)});
    } else {
        entries_.push_front({item.content, item.projection, bent(flat(item), item, item.box)});
    }
    return entries_.front().raster;
}

// Must not lock: get already holds the mutex, which is not recursive. The size is part of the key,
// so a new step of flatSize makes a new painting.
Surface RasterCache::flat(const DrawItem& item) {
    const Rect size = flatSize(item.content->bounds(), item.projection);
    const auto known = std::ranges::find_if(flats_, [&](const Flat& flat) {
        return isSame(flat.content, item.content) && flat.surface.rect() == size;
    });
    if (known != flats_.end()) {
        flats_.splice(flats_.begin(), flats_, known);
    } else {
        flats_.push_front({item.content, paintedFlat(item)});
    }
    return flats_.front().surface;
}

bool RasterCache::holds(const DrawItem& item) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return isSame(entry.content, item.content) && entry.projection == item.projection;
    });
}

// An exact match in either list settles it as not moving. The flag is read last, after both walks
// have had the chance to set it, so a content met nowhere is not moving either.
bool RasterCache::isMoving(const DrawItem& item) const {
    const std::scoped_lock lock(mutex_);
    bool elsewhere = false;
    const auto look = [&](const auto& sights) {
        for (const auto& sight : sights) {
            if (isSame(sight.content, item.content)) {
                if (sight.projection == item.projection) {
                    return false;
                }
                elsewhere = true;
            }
        }
        return true;
    };
    // What the last frame showed counts as well as what is held: the raster at the last size is
    // dropped as soon as the item shows at another, and the item would else seem still again.
    return look(entries_) && look(shown_) && elsewhere;
}

void RasterCache::trim(const DrawList& onShow) {
    const std::scoped_lock lock(mutex_);
    for (Entry& entry : entries_) {
        entry.onShow = entry.contentOnShow = false;
    }
    for (Flat& flat : flats_) {
        flat.onShow = false;
    }
    shown_.clear();
    mark(onShow);
    std::size_t flatBytes = 0;
    // The sum runs from the most recent on: flats of 16, 12 and 8 MiB reach 16, 28 and 36, so the
    // third is dropped, and so is whatever follows it.
    std::erase_if(flats_, [&](const Flat& flat) {
        return !flat.onShow || (flatBytes += flat.surface.bytes()) > FLATS_BUDGET;
    });
    std::size_t spare = 0;
    // The tests run in this order so that entries on show, expired or at an outdated size add
    // nothing to the sum.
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
        if (item.content) {
            // Recorded for items that the cache does not keep as well, as isMoving must recognise
            // those too.
            shown_.push_back({item.content, item.projection});
        }
        for (Entry& entry : entries_) {
            if (isSame(entry.content, item.content)) {
                entry.contentOnShow = true;
                // Gathered with "or", as one content may show twice at different sizes, and each
                // match must count.
                entry.onShow |= entry.projection == item.projection;
            }
        }
        for (Flat& flat : flats_) {
            flat.onShow |= isSame(flat.content, item.content);
        }
    }
}

} // namespace larkmoor
