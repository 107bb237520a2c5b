#pragma once

#include "platform/core/Geometry.hpp"

namespace larkmoor {

class Painter;

struct PaintOptions {
    double alpha = 1;
    /// The result is about to be blurred, so speed counts for more than smoothness.
    bool draft = false;
    /// It shows at this size or angle for a frame only, and a quicker filter looks as well.
    bool moving = false;
};

/// Something that can be drawn and never changes. An object that changes its look makes a new
/// one, so two frames that hold the same Paintable in the same place look the same.
class Paintable {
public:
    virtual ~Paintable() = default;

    /// Nothing is drawn outside.
    virtual Rect bounds() const = 0;
    virtual void paint(Painter& painter, const PaintOptions& options) const = 0;

    /// It covers all its bounds: upright, every pixel whose centre lies inside them is painted
    /// opaque.
    virtual bool isOpaque() const { return false; }
    /// Keeping it as screen pixels is quicker than painting it again.
    virtual bool isWorthKeeping() const { return true; }
    /// Its pixels are still being decoded off the game thread, so painting it now would wait.
    virtual bool isDecoding() const { return false; }
    /// It may be painted on a thread other than the game's, and on several at once.
    virtual bool paintsOnAnyThread() const { return false; }
};

} // namespace larkmoor
