#pragma once

#include "platform/graphics/Picture.hpp"

#include <optional>

namespace larkmoor {

class DisplayObject;

/// A picture that code draws into. Its size and all coordinates are logical units; how many
/// pixels stand behind a unit is its density.
class BitmapData {
public:
    /// Sharp in a window of 1920 by 1080.
    static constexpr double SHARP = 2.4;
    /// A pixel to the unit: for single pixels.
    static constexpr double COARSE = 1;
    /// Two units to the pixel: for what is going to be blurred anyway.
    static constexpr double BLURRED = 0.5;

    BitmapData(double width, double height, double density = SHARP);
    /// Holding `picture`, which may be null.
    BitmapData(const Rect& size, std::shared_ptr<const Picture> picture, double density = SHARP);

    Rect rect() const { return rect_; }
    double width() const { return rect_.width; }
    double height() const { return rect_.height; }

    /// Draws over what it holds. The object's own place, alpha and visibility do not count. A lone
    /// picture drawn into an empty bitmap is shared with it, and loses nothing.
    void draw(const DisplayObject& object, const Matrix& matrix = {});
    void draw(const BitmapData& source, const Matrix& matrix = {});

    /// Replaces pixels, where draw() blends.
    void fill(const Rect& area, Colour colour);
    void clear();
    void copy(const BitmapData& source, const Rect& area, Point to);
    /// Blends `source` in at `to`, as far as `mask`, laid at `maskAt`, is opaque.
    void drawThrough(const BitmapData& source, Point to, const BitmapData& mask, Point maskAt);

    void blur(double boxWidth);
    void addGlow(const Glow& glow);
    void transformColours(const ColourTransform& transform);

    /// 0xAARRGGBB, not premultiplied. Only for a COARSE bitmap. Outside it, pixels are clear.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel value);

    /// What it holds now; null if that is nothing.
    std::shared_ptr<const Picture> picture() const;

private:
    Rect pixelRect() const;
    Matrix toPixels() const { return Matrix::fitting(rect_, pixelRect()); }
    const Surface& readable() const;
    const Surface& writable();
    /// Null outside the bitmap.
    Pixel* pixelAt(int x, int y) const;

    Rect rect_;
    double density_;
    // Either may be missing and is then made from the other; an empty bitmap has neither.
    mutable Surface surface_;
    mutable std::shared_ptr<const Picture> picture_;
};

} // namespace larkmoor
