#include "platform/graphics/Surface.hpp"

#include <algorithm>
#include <atomic>
#include <new>

namespace larkmoor {

Pixel premultiplied(Pixel straight) {
    const unsigned alpha = alphaOf(straight);
    const auto channel = [&](int shift) {
        return ((straight >> shift & 0xff) * alpha + 127) / 255 << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Pixel unpremultiplied(Pixel pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const auto channel = [&](int shift) {
        return std::min(255U, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Surface::Surface(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_),
                   cairo_surface_destroy);
    if (cairo_surface_status(cairo()) != CAIRO_STATUS_SUCCESS) {
        throw std::bad_alloc();
    }
}

Surface::Surface(const Rect& size) : Surface(int(size.width), int(size.height)) {}

std::span<Pixel> Surface::pixels() const {
    if (!surface_) {
        return {};
    }
    // The caller may write: Cairo must not go on believing that the surface is clear.
    cairo_surface_flush(cairo());
    cairo_surface_mark_dirty(cairo());
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(cairo())),
            std::size_t(width_) * std::size_t(height_)};
}

std::span<Pixel> Surface::row(int y) const {
    return pixels().subspan(std::size_t(y) * std::size_t(width_), std::size_t(width_));
}

Surface Surface::cropped(const Rect& part) const {
    Surface copy(part);
    Painter painter(copy);
    painter.setSource(*this, part.origin() * -1);
    cairo_set_operator(painter.cairo(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(painter.cairo());
    return copy;
}

Rect Surface::inkBounds() const {
    const auto isInk = [](Pixel pixel) { return alphaOf(pixel) != 0; };
    Rect bounds;
    for (int y = 0; y < height_; ++y) {
        const auto line = row(y);
        const auto first = std::find_if(line.begin(), line.end(), isInk);
        if (first != line.end()) {
            const auto last = std::find_if(line.rbegin(), line.rend(), isInk).base();
            bounds =
                bounds.united({double(first - line.begin()), double(y), double(last - first), 1});
        }
    }
    return bounds;
}

bool Surface::isOpaque() const {
    return std::ranges::all_of(pixels(), [](Pixel pixel) { return alphaOf(pixel) == 255; });
}

bool Surface::isShared() const {
    const bool shared = surface_.use_count() > 1;
    // The count is read relaxed; this orders what follows after the other threads' last use.
    std::atomic_thread_fence(std::memory_order_acquire);
    return shared;
}

Painter::Painter(const Surface& target) : context_(cairo_create(target.cairo())) {}

Painter::~Painter() {
    cairo_destroy(context_);
}

void Painter::transform(const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(context_, &matrix);
}

void Painter::clip(const Rect& rect) {
    cairo_rectangle(context_, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(context_);
}

void Painter::setColour(Colour colour) {
    cairo_set_source_rgba(context_, colour.red(), colour.green(), colour.blue(), colour.alpha);
}

void Painter::setSource(const Surface& source, Point at) {
    cairo_set_source_surface(context_, source.cairo(), at.x, at.y);
}

} // namespace larkmoor
