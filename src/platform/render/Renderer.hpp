#pragma once

#include "platform/render/RasterCache.hpp"

#include <span>

namespace larkmoor {

/// Paints draw lists: for the screen, for bitmaps and for tests alike.
struct Renderer {
    /// Worth having for a target that is drawn again and again.
    RasterCache* cache = nullptr;
    bool draft = false;

    /// Draws over what `target` holds, within `area`. A `ground` first replaces what it holds.
    void draw(const DrawList& list, const Surface& target, const Rect& area,
              std::optional<Colour> ground = std::nullopt) const;

private:
    void drawItems(std::span<const DrawItem> items, Painter& painter, const Rect& area) const;
    void drawContent(const DrawItem& item, Painter& painter, const Rect& area) const;
    void drawGroup(const DrawItem& group, Painter& painter, const Rect& area) const;
    Surface drawApart(const DrawList& items, const Rect& area) const;
};

} // namespace larkmoor
