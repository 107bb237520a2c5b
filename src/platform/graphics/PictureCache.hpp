#pragma once

#include "platform/core/Workers.hpp"
#include "platform/graphics/Picture.hpp"

#include <list>
#include <mutex>

namespace larkmoor {

/// The decoded form of the pictures that were wanted last. The game keeps every room that it has
/// seen, and decoded they would not fit in memory. Pictures may be painted on any thread.
class PictureCache {
public:
    static constexpr std::size_t BUDGET = 96 << 20;

    explicit PictureCache(Workers& workers) : workers_(workers) {}

    /// Starts decoding off the game thread, `First` for a picture that is about to be wanted.
    void prefetch(const std::shared_ptr<const Pixels>& pixels,
                  Workers::Order order = Workers::Order::Last) {
        entryFor(pixels, 0, {}, order);
    }
    /// Starts decoding if nothing has, and tells whether a worker is still at it.
    bool isDecoding(const std::shared_ptr<const Pixels>& pixels) {
        return workers_.isUnderWay(entryFor(pixels, 0, {}));
    }
    /// A picture that turns out to be damaged is logged, and clear.
    Surface decoded(const std::shared_ptr<const Pixels>& pixels) {
        return entryFor(pixels, 0, {})->get();
    }
    /// The pixels halved `level` times over, each step an average of two by two, so that a
    /// picture drawn much smaller than it is stored is filtered from about its own size. `full` is
    /// what `decoded` gives.
    Surface reduced(const std::shared_ptr<const Pixels>& pixels, const Surface& full, int level) {
        return entryFor(pixels, level, full)->get();
    }

    std::size_t bytes() const;

private:
    struct Entry {
        std::weak_ptr<const Pixels> pixels;
        int level;
        Pending<Surface> surface;
        std::size_t bytes;
    };

    Pending<Surface> entryFor(const std::shared_ptr<const Pixels>& pixels, int level,
                              const Surface& full, Workers::Order order = Workers::Order::Last);
    /// Gives the newest entry.
    Pending<Surface> keepWithinBudget();
    std::size_t bytesHeld() const;

    Workers& workers_;
    mutable std::mutex mutex_;
    std::list<Entry> entries_; ///< most recently wanted first
};

} // namespace larkmoor
