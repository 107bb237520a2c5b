#include "platform/graphics/Surface.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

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

namespace {

/// Large blocks of pixels, kept a while after their surfaces are gone. The system hands out a new
/// block a page at a time as it is first painted, faulting in and zeroing each page: some 4 ms for
/// a screenful, where clearing a kept block takes a tenth of that.
class LargeBlocks {
public:
    /// Below it the heap keeps blocks for reuse itself.
    static constexpr std::size_t SMALLEST = 1 << 20;

    /// Those of every thread, for surfaces are let go of on any.
    static LargeBlocks& shared() {
        static auto* const blocks = new LargeBlocks; // lives as long as the last surface
        return *blocks;
    }

    /// A block of at least `bytes`, all zero, that goes back with `giveBack`.
    std::span<std::byte> take(std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex_);
            // One rather larger is taken too, so that pictures of a size a little apart share.
            const auto fits = [&](std::span<std::byte> block) {
                return block.size() >= bytes && block.size() <= bytes + bytes / 4;
            };
            if (const auto kept = std::ranges::find_if(spare_, fits); kept != spare_.end()) {
                const std::span<std::byte> block = *kept;
                spareBytes_ -= block.size();
                spare_.erase(kept);
                std::memset(block.data(), 0, bytes);
                return block;
            }
        }
        void* block = std::calloc(bytes, 1);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return {static_cast<std::byte*>(block), bytes};
    }

    void giveBack(std::span<std::byte> block) {
        // About four screenfuls.
        constexpr std::size_t MOST_SPARE = 32 << 20;
        std::vector<std::span<std::byte>> freed;
        {
            const std::scoped_lock lock(mutex_);
            spare_.push_back(block);
            spareBytes_ += block.size();
            while (spareBytes_ > MOST_SPARE) { // the longest kept go first
                freed.push_back(spare_.front());
                spareBytes_ -= spare_.front().size();
                spare_.pop_front();
            }
        }
        for (const std::span<std::byte> old : freed) {
            std::free(old.data());
        }
    }

private:
    std::mutex mutex_;
    std::deque<std::span<std::byte>> spare_;
    std::size_t spareBytes_ = 0;
};

const cairo_user_data_key_t BLOCK_KEY{};
const cairo_user_data_key_t WHOLE_KEY{};

/// A surface of Cairo's own on some of the pixels of `whole`, which it keeps alive. Cairo counts
/// the users of an image's innards without regard to threads, so every thread that paints from or
/// into the same pixels takes a surface of its own.
cairo_surface_t* sharing(cairo_surface_t* whole, std::span<const Pixel> pixels, int width,
                         int height) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<Pixel*>(pixels.data())), CAIRO_FORMAT_ARGB32,
        width, height, width * int(sizeof(Pixel)));
    const auto release = [](void* data) {
        cairo_surface_destroy(static_cast<cairo_surface_t*>(data));
    };
    if (cairo_surface_set_user_data(surface, &WHOLE_KEY, cairo_surface_reference(whole), release) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(whole);
        cairo_surface_destroy(surface);
        throw std::bad_alloc();
    }
    return surface;
}

cairo_surface_t* surfaceOfSize(int width, int height) {
    const auto bytes = std::size_t(width) * std::size_t(height) * sizeof(Pixel);
    if (bytes < LargeBlocks::SMALLEST) {
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    const std::span<std::byte> block = LargeBlocks::shared().take(bytes);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(block.data()), CAIRO_FORMAT_ARGB32, width, height,
        width * int(sizeof(Pixel)));
    auto* owned = new std::span<std::byte>(block);
    const auto giveBack = [](void* data) {
        const std::unique_ptr<std::span<std::byte>> given(static_cast<std::span<std::byte>*>(data));
        LargeBlocks::shared().giveBack(*given);
    };
    if (cairo_surface_set_user_data(surface, &BLOCK_KEY, owned, giveBack) != CAIRO_STATUS_SUCCESS) {
        giveBack(owned);
        cairo_surface_destroy(surface);
        throw std::bad_alloc();
    }
    return surface;
}

} // namespace

Surface::Surface(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_.reset(surfaceOfSize(width_, height_), cairo_surface_destroy);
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

std::span<const Pixel> Surface::pixelsToRead() const {
    if (!surface_) {
        return {};
    }
    return {reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(cairo())),
            std::size_t(width_) * std::size_t(height_)};
}

Surface Surface::rows(int top, int bottom) const {
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom, top, height_);
    const std::span<Pixel> all = pixels(); // it is about to be painted outside Cairo's sight
    Surface band;
    band.width_ = width_;
    band.height_ = bottom - top;
    band.surface_.reset(
        sharing(cairo(), all.subspan(std::size_t(top) * std::size_t(width_)), width_, band.height_),
        cairo_surface_destroy);
    return band;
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

bool Painter::isUpright() const {
    cairo_matrix_t toDevice;
    cairo_get_matrix(context_, &toDevice);
    return toDevice.xy == 0 && toDevice.yx == 0;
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
    cairo_surface_t* own =
        sharing(source.cairo(), source.pixelsToRead(), source.width(), source.height());
    cairo_set_source_surface(context_, own, at.x, at.y);
    cairo_surface_destroy(own); // the source holds it
}

} // namespace larkmoor
