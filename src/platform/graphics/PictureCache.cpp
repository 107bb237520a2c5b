/*
 * Finds or makes the decoded pixels of a picture, or a halved copy of them, in a list kept in
 * order of last use. A miss at full size hands the decoding to a worker, while a miss at a smaller
 * size stores work that runs when its result is first asked for. The mutex covers the lookup and
 * the trimming; callers wait for pixels after it is released.
 */
#include "platform/graphics/PictureCache.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/graphics/Codecs.hpp"

#include <algorithm>
#include <numeric>

namespace larkmoor {

namespace {

Surface halved(const Surface& surface, int times) {
    Surface smaller = surface;
    for (int time = 0; time < times; ++time) {
        const Surface source = smaller;
        // Rounded up, so that a side of 5 becomes 3 and a side of 1 stays 1 instead of vanishing.
        smaller = Surface((source.width() + 1) / 2, (source.height() + 1) / 2);
        Painter painter(smaller);
        painter.transform(Matrix::fitting(source.rect(), smaller.rect()));
        painter.setSource(source, {});
        // Without it the outermost pixels would be averaged with the clear space beyond the edge.
        cairo_pattern_set_extend(cairo_get_source(painter.cairo()), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(painter.cairo()), CAIRO_FILTER_GOOD);
        cairo_set_operator(painter.cairo(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(painter.cairo());
    }
    return smaller;
}

} // namespace

std::size_t PictureCache::bytes() const {
    const std::scoped_lock lock(mutex_);
    return bytesHeld();
}

// The caller must hold the mutex, which is not recursive: keepWithinBudget() comes here with it
// already locked.
std::size_t PictureCache::bytesHeld() const {
    return std::transform_reduce(entries_.begin(), entries_.end(), std::size_t(0), std::plus(),
                                 [](const Entry& entry) { return entry.bytes; });
}

Pending<Surface> PictureCache::entryFor(const std::shared_ptr<const Pixels>& pixels, int level,
                                        const Surface& full, Workers::Order order) {
    const std::scoped_lock lock(mutex_);
    const auto known = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.level == level && entry.pixels.lock() == pixels;
    });
    if (known != entries_.end()) {
        // Splicing moves the node itself, so `known` stays valid for the next line.
        entries_.splice(entries_.begin(), entries_, known);
        return known->surface;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.pixels.expired(); });
    if (level > 0) {
        // Made here on the spot: a worker must not read pixels that the game may be painting from.
        const auto reduced = std::async(std::launch::deferred, [full, level] {
                                 return halved(full, level);
                             }).share();
        // Each halving quarters the pixels: 1000 by 800 at level 2 is 3,200,000 bytes shifted by
        // 4, or 200,000.
        const std::size_t bytes =
            std::size_t(full.width()) * std::size_t(full.height()) * 4 >> (2 * level);
        entries_.push_front(
            {pixels, level, std::make_shared<const decltype(reduced)>(reduced), bytes});
        return keepWithinBudget();
    }

    // The worker gets its own hold on the encoded bytes, as the Pixels may be gone before it runs.
    const auto decode = [encoded = pixels->encoded, source = pixels->source] {
        try {
            return decodePicture(*encoded);
        } catch (const FileError& error) {
            logLoadFailure(source, error);
            return Surface(1, 1);
        }
    };
    entries_.push_front({pixels, 0, workers_.start(decode, order), pixels->decodedBytes});
    return keepWithinBudget();
}

Pending<Surface> PictureCache::keepWithinBudget() {
    // The newest entry stays even if it alone exceeds the budget, because it is about to be
    // returned.
    while (entries_.size() > 1 && bytesHeld() > BUDGET) {
        entries_.pop_back();
    }
    return entries_.front().surface;
}

} // namespace larkmoor
