#pragma once

#include "platform/graphics/Paintable.hpp"
#include "platform/graphics/Surface.hpp"

#include <string>

namespace larkmoor {

/// A picture's pixels: ready, or still encoded as WebP or PNG and decoded through the run's
/// PictureCache.
struct Pixels {
    explicit Pixels(Surface surface) : ready(std::move(surface)) {}
    Pixels(std::shared_ptr<const std::string> picture, std::string file, std::size_t bytes)
        : encoded(std::move(picture)), source(std::move(file)), decodedBytes(bytes) {}

    Surface ready;
    std::shared_ptr<const std::string> encoded;
    std::string source; ///< for the log
    std::size_t decodedBytes = 0;
};

/// Pixels stretched over a rectangle. Pictures that differ only in the rectangle share them.
class Picture : public Paintable {
public:
    Picture(std::shared_ptr<const Pixels> pixels, const Rect& bounds, bool opaque)
        : pixels_(std::move(pixels)), bounds_(bounds), opaque_(opaque) {}

    /// Keeps only the part of the surface that is not clear; null if there is none.
    static std::shared_ptr<const Picture> trimmed(const Surface& surface, const Rect& bounds);

    const std::shared_ptr<const Pixels>& pixels() const { return pixels_; }

    Rect bounds() const override { return bounds_; }
    void paint(Painter& painter, const PaintOptions& options) const override;
    bool isOpaque() const override { return opaque_; }
    bool isDecoding() const override;
    bool paintsOnAnyThread() const override { return true; }

private:
    std::shared_ptr<const Pixels> pixels_;
    Rect bounds_;
    bool opaque_;
};

} // namespace larkmoor
