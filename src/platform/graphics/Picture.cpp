#include "platform/graphics/Picture.hpp"

#include "platform/Run.hpp"
#include "platform/graphics/PictureCache.hpp"

#include <cmath>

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

bool Picture::isDecoding() const {
    return !pixels_->ready && run().pictures().isDecoding(pixels_);
}

void Picture::paint(Painter& painter, const PaintOptions& options) const {
    PictureCache& cache = run().pictures();
    Surface surface = pixels_->ready ? pixels_->ready : cache.decoded(pixels_);
    cairo_t* cairo = painter.cairo();
    const Painter::Scope scope(painter);

    cairo_matrix_t toDevice;
    cairo_get_matrix(cairo, &toDevice);
    const bool isUpright = painter.isUpright();
    if (isUpright) {
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE); // neighbours meet without a seam
    }
    // Filtering a picture drawn at a fraction of its size costs as much as a blend over its area
    // for each pixel that it takes in: start from a copy no more than twice the size drawn.
    const double shrink =
        std::min(surface.width() / (bounds_.width * std::hypot(toDevice.xx, toDevice.yx)),
                 surface.height() / (bounds_.height * std::hypot(toDevice.xy, toDevice.yy)));
    if (const int level = shrink >= 2 ? int(std::log2(shrink)) : 0; level > 0 && !options.draft) {
        surface = cache.reduced(pixels_, surface, level);
    }
    if (isUpright) {
        painter.clip(bounds_);
    }
    painter.transform(Matrix::fitting(surface.rect(), bounds_));
    painter.setSource(surface, {});
    // Upright neighbours are cut to their bounds and meet without a seam; a turned picture's edge
    // fades out by itself, which a cut to a turned rectangle would cost a mask to do.
    cairo_pattern_set_extend(cairo_get_source(cairo),
                             isUpright ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(cairo_get_source(cairo), options.draft || options.moving
                                                          ? CAIRO_FILTER_BILINEAR
                                                          : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cairo, options.alpha);
}

} // namespace larkmoor
