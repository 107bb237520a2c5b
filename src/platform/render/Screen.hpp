#pragma once

#include "platform/render/RasterCache.hpp"

namespace larkmoor {

/// The stage, letterboxed into a window's real pixels.
class Screen {
public:
    Screen(int width, int height);

    /// What a frame does that would show a picture still being decoded.
    enum class Decoding {
        Wait,
        /// Leaves the screen as it was, for a few frames at most: the game goes on meanwhile.
        PutOff,
    };

    /// Brings the pixels up to date with the run's stage. It compares what is to be drawn with
    /// what was drawn last, and gives the rectangles that it had to paint: none for a still screen.
    std::vector<Rect> update(Decoding decoding = Decoding::Wait);

    /// The last update left the screen as it was, to give a picture's decoding another frame.
    bool isPuttingOff() const { return framesPutOff_ > 0; }

    const Surface& surface() const { return surface_; }
    Point toStage(Point pixel) const { return view_.toPixels.inverted().value().map(pixel); }

private:
    /// The items at the bottom that stayed as they were while most of the screen changed, painted
    /// once: a fade or a cross-fade over a still room then costs a copy of the room and itself.
    struct Backdrop {
        Surface surface;
        std::size_t items = 0;
    };

    void makeBackdrop(const DrawList& list, std::size_t unchanged, const std::vector<Rect>& damage);

    /// A content painted as it moved, and where.
    struct Sight {
        std::shared_ptr<const Paintable> content;
        Projection projection;
    };

    Surface surface_;
    View view_;
    std::optional<DrawList> drawn_;
    std::optional<Backdrop> backdrop_;
    std::vector<Sight> paintedMoving_; ///< in the last frame
    int framesPutOff_ = 0;
    RasterCache cache_;
};

} // namespace larkmoor
