#include "platform/graphics/PictureCache.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/graphics/Codecs.hpp"

#include <algorithm>
#include <numeric>

namespace larkmoor {

std::size_t PictureCache::bytes() const {
    return std::transform_reduce(entries_.begin(), entries_.end(), std::size_t(0), std::plus(),
                                 [](const Entry& entry) { return entry.bytes; });
}

Pending<Surface> PictureCache::entryFor(const std::shared_ptr<const Pixels>& pixels) {
    const auto known = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.pixels.lock() == pixels; });
    if (known != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, known);
        return known->surface;
    }

    const auto decode = [encoded = pixels->encoded, source = pixels->source] {
        try {
            return decodeWebp(*encoded);
        } catch (const FileError& error) {
            logLoadFailure(source, error);
            return Surface(1, 1);
        }
    };
    std::erase_if(entries_, [](const Entry& entry) { return entry.pixels.expired(); });
    entries_.push_front({pixels, workers_.start(decode), pixels->decodedBytes});
    while (entries_.size() > 1 && bytes() > BUDGET) {
        entries_.pop_back();
    }
    return entries_.front().surface;
}

} // namespace larkmoor
