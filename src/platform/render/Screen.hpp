#pragma once

#include "platform/render/RasterCache.hpp"

namespace larkmoor {

/// The stage, letterboxed into a window's real pixels.
class Screen {
public:
    Screen(int width, int height);

    /// Brings the pixels up to date with the run's stage. It compares what is to be drawn with
    /// what was drawn last, and gives the rectangles that it had to paint: none for a still screen.
    std::vector<Rect> update();

    const Surface& surface() const { return surface_; }
    Point toStage(Point pixel) const { return view_.toPixels.inverted().value().map(pixel); }

private:
    Surface surface_;
    View view_;
    std::optional<DrawList> drawn_;
    RasterCache cache_;
};

} // namespace larkmoor
