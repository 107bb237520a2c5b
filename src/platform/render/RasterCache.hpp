#pragma once

#include "platform/graphics/Surface.hpp"
#include "platform/render/DrawList.hpp"

#include <list>
#include <mutex>

namespace larkmoor {

/// An item's content as it appears, ready to be copied. `at` leaves out the item's offset.
struct Raster {
    Surface surface;
    Point at;
};

/// Draws an item's content into a surface of its own, without its alpha.
Raster rasterise(const DrawItem& item, const Rect& part);

/// The pictures and texts of the screen at the size at which they show, so that each is scaled
/// once. Bands of the screen painted at once on several threads share it.
class RasterCache {
public:
    /// For those that are out of sight; those on show are always kept.
    static constexpr std::size_t BUDGET = 48 << 20;
    /// For the flat paintings of things seen in perspective, all on show.
    static constexpr std::size_t FLATS_BUDGET = 32 << 20;

    Raster get(const DrawItem& item);
    bool holds(const DrawItem& item) const;
    /// The item's content showed in the last frame, or is held, at another size or angle only: the
    /// item is being tweened, and its pixels would be made for one frame.
    bool isMoving(const DrawItem& item) const;
    /// Frees what it can, given all that is on show.
    void trim(const DrawList& onShow);

private:
    struct Entry {
        std::weak_ptr<const Paintable> content;
        Projection projection;
        Raster raster;
        bool onShow = false;
        bool contentOnShow = false;
    };

    /// A content painted flat, to be bent to each new angle of a thing that turns.
    struct Flat {
        std::weak_ptr<const Paintable> content;
        Surface surface;
        bool onShow = false;
    };

    /// A content on show, and where.
    struct Sight {
        std::weak_ptr<const Paintable> content;
        Projection projection;
    };

    Surface flat(const DrawItem& item);
    void mark(const DrawList& onShow);

    mutable std::mutex mutex_;
    std::list<Entry> entries_; ///< most recently drawn first
    std::list<Flat> flats_;    ///< most recently drawn first
    std::vector<Sight> shown_; ///< in the last frame
};

} // namespace larkmoor
