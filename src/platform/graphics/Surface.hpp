#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/graphics/Colour.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace larkmoor {

/// 0xAARRGGBB. In a surface the colours are already multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}
Pixel premultiplied(Pixel straight);
Pixel unpremultiplied(Pixel pixel);

/// A rectangle of pixels. Copies share them; clone() does not.
class Surface {
public:
    Surface() = default;
    /// Clear at first.
    Surface(int width, int height);
    /// As large as a rectangle of whole numbers.
    explicit Surface(const Rect& size);

    explicit operator bool() const { return surface_ != nullptr; }
    cairo_surface_t* cairo() const { return surface_.get(); }

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, double(width_), double(height_)}; }
    std::size_t bytes() const { return pixels().size_bytes(); }

    /// Row after row, with no gaps.
    std::span<Pixel> pixels() const;
    std::span<Pixel> row(int y) const;
    /// The same pixels, only to be read. It leaves Cairo's bookkeeping alone, so that several
    /// threads may read one surface at once.
    std::span<const Pixel> pixelsToRead() const;

    /// The rows from `top` to `bottom`, shared: what is painted into it is painted into this one.
    /// Bands that do not overlap may be painted on different threads at once, but only once they
    /// have all been made.
    Surface rows(int top, int bottom) const;

    Surface clone() const { return cropped(rect()); }
    Surface cropped(const Rect& part) const;
    /// The rectangle outside which every pixel is clear.
    Rect inkBounds() const;
    bool isOpaque() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
    int width_ = 0;
    int height_ = 0;
};

/// A Cairo context on a surface, for as long as it lives.
class Painter {
public:
    explicit Painter(const Surface& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cairo() const { return context_; }

    void transform(const Matrix& matrix);
    void clip(const Rect& rect);
    void setColour(Colour colour);
    void setSource(const Surface& source, Point at);
    /// Whether what is painted now stays square to the pixels: neither turned nor skewed.
    bool isUpright() const;

    /// Puts the painter's state back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : context_(painter.context_) { cairo_save(context_); }
        ~Scope() { cairo_restore(context_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* context_;
    };

private:
    cairo_t* context_;
};

} // namespace larkmoor
