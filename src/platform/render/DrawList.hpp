#pragma once

#include "platform/display/DisplayObject.hpp"

namespace larkmoor {

struct DrawItem;
/// What is to be drawn, bottom first, in pixels.
using DrawList = std::vector<DrawItem>;

/// One Paintable, or a group of items with an effect on them all.
struct DrawItem {
    const void* object = nullptr; ///< only to know the item again in the next frame
    Rect box;                     ///< whole pixels; nothing is drawn outside

    /// The item is projected first and then moved by `offset`, so one that merely slides keeps its
    /// projection, and the pixels made for it.
    Projection projection;
    Point offset;

    std::shared_ptr<const Paintable> content;
    double alpha = 1;

    DrawList items;
    std::optional<Rect> window;
    std::optional<DrawList> mask;
    std::optional<Glow> glow; ///< its blur in pixels
    std::optional<ColourTransform> colourTransform;
    Blend blend = Blend::Normal;

    /// The pixels that it hides entirely.
    Rect cover() const;
    /// The pixels that its content would hide entirely at full alpha.
    Rect opaqueArea() const;
    Rect coverOfWindow() const;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct View {
    Matrix toPixels; ///< from the root's own units
    Rect area;       ///< the pixels that matter
    /// Moves each item by up to half a pixel, so that it can be copied rather than resampled.
    bool snapToPixels = false;
};

/// Flattens a tree. The root's own place, alpha and visibility do not count.
DrawList flatten(const DisplayObject& root, const View& view);

} // namespace larkmoor
