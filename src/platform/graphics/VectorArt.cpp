/*
 * Draws marks, each a path with a paint, through cairo, and answers where they lie from the same
 * paths. The constructor measures them once on a scratch painter and keeps the bounds and flags,
 * while contains() and paint() trace the paths anew at each call. Both test or clip to the region
 * first, with the even-odd rule, and then take the marks by the winding rule.
 */
#include "platform/graphics/VectorArt.hpp"

#include "platform/graphics/Surface.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

using Mark = VectorArt::Mark;

// Width, join and cap are set even when only measuring, because cairo's stroke extents and stroke
// hit tests depend on them.
void trace(Painter& painter, const Mark& mark) {
    cairo_t* cairo = painter.cairo();
    mark.path.trace(painter);
    cairo_set_line_width(cairo, mark.lineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, mark.cap == Cap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

void choose(Painter& painter, const Paint& paint, double alpha) {
    if (const auto* colour = std::get_if<Colour>(&paint)) {
        painter.setColour({colour->rgb, colour->alpha * alpha});
        return;
    }
    const auto& [kind, from, to, stops] = std::get<Gradient>(paint);
    // A radial gradient grows from radius 0 at `from` out to the distance of `to`: from (0, 0) to
    // (3, 4) gives a radius of 5.
    cairo_pattern_t* pattern =
        kind == Gradient::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, distance(from, to));
    for (const auto& [at, colour] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.red(), colour.green(), colour.blue(),
                                          colour.alpha * alpha);
    }
    cairo_set_source(painter.cairo(), pattern);
    // The context holds its own reference to the pattern by now, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

// Without antialiasing a pixel is wholly in or out. The fill rule goes back to winding because the
// marks are filled after this.
void cutTo(Painter& painter, const Path& region) {
    cairo_t* cairo = painter.cairo();
    region.trace(painter);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cairo);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
}

} // namespace

VectorArt::VectorArt(std::vector<Mark> marks, std::optional<Path> region)
    : marks_(std::move(marks)), region_(std::move(region)) {
    // One pixel is enough: cairo works out extents and hits from the path, not from the surface.
    Painter scratch(Surface(1, 1));
    for (const Mark& mark : marks_) {
        trace(scratch, mark);
        Point least;
        Point most;
        (mark.lineWidth > 0 ? cairo_stroke_extents : cairo_fill_extents)(
            scratch.cairo(), &least.x, &least.y, &most.x, &most.y);
        // The region is not counted, so the bounds can be larger than what is painted.
        bounds_ = bounds_.united(Rect::between(least, most));
        hasGradient_ |= std::holds_alternative<Gradient>(mark.paint);
    }
    if (marks_.size() == 1 && !region_) {
        const Mark& mark = marks_.front();
        const auto* colour = std::get_if<Colour>(&mark.paint);
        isSolidRect_ = mark.lineWidth == 0 && colour != nullptr && colour->alpha == 1 &&
                       mark.path.uprightRect().has_value();
    }
}

bool VectorArt::contains(Point point) const {
    Painter scratch(Surface(1, 1));
    if (region_) {
        region_->trace(scratch);
        cairo_set_fill_rule(scratch.cairo(), CAIRO_FILL_RULE_EVEN_ODD);
        if (cairo_in_fill(scratch.cairo(), point.x, point.y) == 0) {
            return false;
        }
        cairo_set_fill_rule(scratch.cairo(), CAIRO_FILL_RULE_WINDING);
    }
    // The paint plays no part, so even a fully transparent mark counts as hit.
    return std::ranges::any_of(marks_, [&](const Mark& mark) {
        trace(scratch, mark);
        return (mark.lineWidth > 0 ? cairo_in_stroke : cairo_in_fill)(scratch.cairo(), point.x,
                                                                      point.y) != 0;
    });
}

void VectorArt::paint(Painter& painter, const PaintOptions& options) const {
    const Painter::Scope scope(painter);
    if (region_) {
        cutTo(painter, *region_);
    }
    if (isSolidRect_ && painter.isUpright()) {
        // Every pixel whose centre is inside is painted whole, as what lies under it is not.
        cairo_set_antialias(painter.cairo(), CAIRO_ANTIALIAS_NONE);
    }
    // Alpha applies to each mark by itself: at 0.5, two overlapping opaque marks cover 0.75 of
    // what is behind them.
    for (const Mark& mark : marks_) {
        trace(painter, mark);
        choose(painter, mark.paint, options.alpha);
        (mark.lineWidth > 0 ? cairo_stroke : cairo_fill)(painter.cairo());
    }
}

} // namespace larkmoor
