#pragma once

#include "platform/graphics/Effects.hpp"
#include "platform/render/RasterCache.hpp"

#include <span>
#include <variant>

namespace larkmoor {

/// Paints draw lists: for the screen, for bitmaps and for tests alike.
struct Renderer {
    /// Worth having for a target that is drawn again and again.
    RasterCache* cache = nullptr;
    bool draft = false;

    /// What first replaces what the target holds under the list: a colour, or the same pixels of
    /// a surface as large as the target.
    using Ground = std::variant<std::monostate, Colour, Surface>;

    /// Draws over what `target` holds, within `area`, on its `ground`. The target's top left
    /// pixel lies at `targetAt` among the list's pixels: it may be a band of a larger surface.
    void draw(std::span<const DrawItem> list, const Surface& target, const Rect& area,
              const Ground& ground = {}, Point targetAt = {}) const;

    /// Whether a content item is drawn from pixels kept in the cache.
    bool keeps(const DrawItem& item) const;
    /// Whether a content item is painted straight and in haste, as it is being tweened.
    bool paintsMoving(const DrawItem& item) const;

    /// The topmost item that hides all of `area`: nothing beneath it needs drawing there.
    static std::optional<std::size_t> topmostCover(std::span<const DrawItem> list,
                                                   const Rect& area);

private:
    /// Where what lies lowest, the cover or else the ground, is pixels that are kept and above it
    /// lies an opaque picture fading in or out over all of `area`, mixes the two in one pass.
    bool crossFades(const DrawItem* cover, const DrawItem& fading, const Ground& ground,
                    Placed target, const Rect& area) const;
    void drawItems(std::span<const DrawItem> items, Painter& painter, const Rect& area) const;
    void drawContent(const DrawItem& item, Painter& painter, const Rect& area) const;
    void drawGroup(const DrawItem& group, Painter& painter, const Rect& area) const;
    Surface drawApart(const DrawList& items, const Rect& area) const;
};

} // namespace larkmoor
