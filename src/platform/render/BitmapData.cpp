/*
 * Holds a drawing as a surface to write on, as a finished picture, or as both, and makes either
 * from the other when it is needed. Changes to existing content go through readable() or
 * writable() and drop the picture, which would otherwise be out of date. picture() goes the other
 * way and gives up the surface, so later drawing starts on a new one and leaves pictures already
 * handed out alone.
 */
#include "platform/render/BitmapData.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/graphics/Effects.hpp"
#include "platform/render/Renderer.hpp"

#include <cmath>
#include <stdexcept>

namespace larkmoor {

BitmapData::BitmapData(double width, double height, double density)
    : BitmapData({0, 0, width, height}, nullptr, density) {}

// Only the size of the rectangle counts: its origin becomes 0, and a side shorter than 1 becomes
// 1.
BitmapData::BitmapData(const Rect& size, std::shared_ptr<const Picture> picture, double density)
    : rect_{0, 0, std::max(size.width, 1.0), std::max(size.height, 1.0)}, density_(density),
      picture_(std::move(picture)) {}

void BitmapData::draw(const DisplayObject& object, const Matrix& matrix) {
    const DrawList list = flatten(object, {.toPixels = toPixels() * matrix, .area = pixelRect()});
    if (list.empty()) {
        return;
    }
    const DrawItem& first = list.front();
    const auto lone =
        std::dynamic_pointer_cast<const Picture>(list.size() == 1 ? first.content : nullptr);
    const Matrix& placed = first.projection.matrix;
    // Sharing is right only if drawing would merely place the picture: whole, upright, not
    // mirrored, at full alpha and not cut off by the edge.
    const bool isPlainCopy = lone && first.alpha == 1 && first.projection.isAffine() &&
                             placed.isUpright() && placed.a > 0 && placed.d > 0 &&
                             pixelRect().grown(1).contains(first.box); // less than a pixel over
    if (isPlainCopy && !surface_ && !picture_) {
        // `placed` takes the picture's bounds to pixels and the fitting matrix brings them back to
        // units, so its pixels are kept without resampling.
        const Rect bounds = Matrix::fitting(pixelRect(), rect_).map(placed.map(lone->bounds()));
        picture_ = std::make_shared<Picture>(lone->pixels(), bounds, lone->isOpaque());
    } else {
        Renderer{.draft = density_ <= COARSE}.draw(list, writable(), pixelRect());
    }
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix) {
    draw(Bitmap(std::make_shared<BitmapData>(source.rect_, source.picture())), matrix);
}

void BitmapData::fill(const Rect& area, Colour colour) {
    Renderer().draw({}, writable(), toPixels().map(area).rounded(), colour);
}

void BitmapData::clear() {
    surface_ = {};
    picture_.reset();
}

void BitmapData::copy(const BitmapData& source, const Rect& area, Point to) {
    // Taken before the fill, so a bitmap copied onto itself still reads its old content. If the
    // source is empty, the target area is just cleared.
    const auto picture = source.picture();
    const Rect target = area.moved(to - area.origin());
    fill(target, CLEAR);
    if (picture) {
        Painter painter(writable());
        painter.clip(toPixels().map(target).rounded());
        painter.transform(toPixels() * Matrix::translation(to - area.origin()));
        picture->paint(painter, {});
    }
}

void BitmapData::drawThrough(const BitmapData& source, Point to, const BitmapData& mask,
                             Point maskAt) {
    const auto picture = source.picture();
    if (!picture) {
        return;
    }
    Painter painter(writable());
    cairo_t* cairo = painter.cairo();
    painter.clip(toPixels().map(picture->bounds().moved(to)).roundedOut());
    // The source is painted into a group first so that the mask applies to the finished result.
    // The clip set before keeps that group small.
    cairo_push_group(cairo);
    painter.transform(toPixels() * Matrix::translation(to));
    picture->paint(painter, {});
    cairo_pop_group_to_source(cairo);

    // Popping the group restored the earlier transform, so this one starts again from pixels. It
    // goes by the mask's own pixels, so the mask may have another density.
    painter.transform(toPixels() * Matrix::fitting(mask.pixelRect(), mask.rect_.moved(maskAt)));
    cairo_pattern_t* stencil = cairo_pattern_create_for_surface(mask.readable().cairo());
    cairo_pattern_set_filter(stencil, CAIRO_FILTER_NEAREST); // masks that tile must go on tiling
    cairo_mask(cairo, stencil);
    cairo_pattern_destroy(stencil);
}

void BitmapData::blur(double boxWidth) {
    // Effects work in pixels: a box of 10 units at density 2.4 is 24 pixels wide.
    larkmoor::blur(writable(), boxWidth * density_);
}

void BitmapData::addGlow(const Glow& glow) {
    larkmoor::addGlow(writable(), glow.colour, glow.blur * density_);
}

void BitmapData::transformColours(const ColourTransform& transform) {
    larkmoor::transformColours(writable(), transform);
}

Pixel BitmapData::pixel(int x, int y) const {
    const Pixel* place = pixelAt(x, y);
    return place != nullptr ? unpremultiplied(*place) : 0;
}

void BitmapData::setPixel(int x, int y, Pixel value) {
    if (Pixel* place = pixelAt(x, y)) {
        *place = premultiplied(value);
        // pixelAt() leaves the picture in place, so whoever writes through its pointer has to drop
        // it.
        picture_.reset();
    }
}

Pixel* BitmapData::pixelAt(int x, int y) const {
    if (density_ != COARSE) {
        throw std::logic_error("single pixels need a bitmap of density 1");
    }
    const bool inside = pixelRect().contains(Point{double(x), double(y)});
    return inside ? &readable().row(y)[std::size_t(x)] : nullptr;
}

std::shared_ptr<const Picture> BitmapData::picture() const {
    if (!picture_ && surface_) {
        picture_ = Picture::trimmed(surface_, rect_);
        surface_ = {};
    }
    return picture_;
}

Rect BitmapData::pixelRect() const {
    // Rounded out to whole pixels: 1.5 units at density 2.4 are 3.6 and become 4. toPixels()
    // stretches the units to fit, so the real scale can be slightly above the density.
    return Matrix::scaling(density_).map(rect_).roundedOut();
}

const Surface& BitmapData::readable() const {
    if (!surface_) {
        surface_ = Surface(pixelRect());
        if (picture_) {
            Painter painter(surface_);
            painter.transform(toPixels());
            picture_->paint(painter, {.draft = density_ <= COARSE});
        }
    }
    return surface_;
}

const Surface& BitmapData::writable() {
    // This has to come before the reset, as the surface may still have to be made from the
    // picture.
    readable();
    picture_.reset();
    return surface_;
}

} // namespace larkmoor
