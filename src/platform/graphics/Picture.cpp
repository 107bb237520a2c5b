#include "platform/graphics/Picture.hpp"

#include "platform/Run.hpp"
#include "platform/graphics/PictureCache.hpp"

namespace larkmoor {

std::shared_ptr<const Picture> Picture::trimmed(const Surface& surface, const Rect& bounds) {
    const Rect ink = surface.inkBounds();
    if (ink.empty()) {
        return nullptr;
    }
    const Surface kept = surface.cropped(ink);
    return std::make_shared<Picture>(std::make_shared<Pixels>(kept),
                                     Matrix::fitting(surface.rect(), bounds).map(ink),
                                     kept.isOpaque());
}

void Picture::paint(Painter& painter, const PaintOptions& options) const {
    const Surface surface = pixels_->ready ? pixels_->ready : run().pictures().decoded(pixels_);
    cairo_t* cairo = painter.cairo();
    const Painter::Scope scope(painter);

    cairo_matrix_t toDevice;
    cairo_get_matrix(cairo, &toDevice);
    if (toDevice.xy == 0 && toDevice.yx == 0) {
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE); // neighbours meet without a seam
    }
    painter.clip(bounds_);
    painter.transform(Matrix::fitting(surface.rect(), bounds_));
    painter.setSource(surface, {});
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cairo),
                             options.draft ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cairo, options.alpha);
}

} // namespace larkmoor
