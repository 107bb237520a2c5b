#pragma once

#include "platform/core/Space.hpp"
#include "platform/graphics/Surface.hpp"

/// Work on pixels that Cairo does not offer. Sizes are in pixels.
namespace larkmoor {

/// One pass of a box blur each way. The edge pixels count as going on beyond the edge.
void blur(const Surface& surface, double boxWidth);

void addGlow(const Surface& surface, Colour colour, double boxWidth);

/// Clear pixels stay clear.
void transformColours(const Surface& surface, const ColourTransform& transform);

/// A surface whose top left pixel lies at a whole pixel of another.
struct Placed {
    const Surface& surface;
    Point at;
};

/// Fills `area` of `target` with what painting `over`, at `alpha`, on `under` would give, in one
/// pass where painting them would take two. `over` must be opaque, and both must cover `area`,
/// which is in whole pixels.
void crossFade(Placed under, Placed over, double alpha, const Surface& target, const Rect& area);

/// Fills `target` with `source` as it appears through `projection`.
void warp(const Surface& source, const Projection& projection, const Surface& target);

} // namespace larkmoor
