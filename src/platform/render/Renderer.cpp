/*
 * Paints a draw list from the bottom up, leaving out what something opaque above hides. It starts
 * at the topmost item that covers the area, or else at the ground, and tries first to mix that
 * with a picture fading above it in a single pass. Content comes from the cache, from a raster
 * made on the spot or straight from its own painting; groups recurse, through a surface of their
 * own if an effect applies to them as a whole. Coordinates stay in the list's pixels throughout,
 * and a translation on each painter maps them to its surface.
 */
#include "platform/render/Renderer.hpp"

#include "platform/graphics/Effects.hpp"
#include "platform/graphics/Paintable.hpp"
#include "platform/graphics/Path.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

namespace {

/// Anything larger is painted straight, and only where it is needed.
constexpr double MOST_KEPT_PIXELS = 4096.0 * 2560;

// An upright window is clipped to whole pixels, which keeps its edges sharp. A turned or bent one
// needs its four projected corners as a path, listed in order around the edge so that the outline
// does not cross itself.
void clipToWindow(const DrawItem& group, Painter& painter) {
    const Rect& window = *group.window;
    if (group.projection.isAffine() && group.projection.matrix.isUpright()) {
        painter.clip(group.projection.map(window).moved(group.offset).rounded());
        return;
    }
    std::vector<Point> corners{window.origin(),
                               {window.right(), window.y},
                               {window.right(), window.bottom()},
                               {window.x, window.bottom()}};
    for (Point& corner : corners) {
        corner = group.projection.map(corner) + group.offset;
    }
    Path().polygon(corners).trace(painter);
    cairo_clip(painter.cairo());
}

} // namespace

std::optional<std::size_t> Renderer::topmostCover(std::span<const DrawItem> list,
                                                  const Rect& area) {
    const auto covers = [&](const DrawItem& item) { return item.cover().contains(area); };
    const auto topmost = std::find_if(list.rbegin(), list.rend(), covers);
    if (topmost == list.rend()) {
        return std::nullopt;
    }
    // Turns the reverse position into an index: with five items and a match at the second from the
    // top, rend is 4 steps away, which gives 3.
    return std::size_t(list.rend() - topmost - 1);
}

void Renderer::draw(std::span<const DrawItem> list, const Surface& target, const Rect& area,
                    const Ground& ground, Point targetAt) const {
    Painter painter(target);
    // For a band that starts at row 270 of the screen, row 300 of the list lands on row 30 of the
    // target. The clip comes after this, as the area is in the list's pixels too.
    painter.transform(Matrix::translation(targetAt * -1));
    painter.clip(area);

    const auto first = topmostCover(list, area);
    if (first && !list[*first].content) { // a window, whose own cover paints over what lies there
        drawItems(list.subspan(*first), painter, area);
        return;
    }
    const auto above = first ? list.subspan(*first + 1) : list;
    // On success both the lowest layer and the first item above it are painted, so only the items
    // after that one remain. On failure nothing has been painted and the usual way follows.
    if (!above.empty() && crossFades(first ? &list[*first] : nullptr, above.front(), ground,
                                     {target, targetAt}, area)) {
        drawItems(above.subspan(1), painter, area);
        return;
    }
    if (first) {
        cairo_set_operator(painter.cairo(),
                           CAIRO_OPERATOR_SOURCE); // a copy is quicker than a blend
        drawContent(list[*first], painter, area);
        // Put back by hand, as no scope encloses this change; the items above must blend, not
        // replace.
        cairo_set_operator(painter.cairo(), CAIRO_OPERATOR_OVER);
    } else if (!std::holds_alternative<std::monostate>(ground)) {
        const Painter::Scope scope(painter);
        cairo_set_operator(painter.cairo(), CAIRO_OPERATOR_SOURCE);
        if (const auto* colour = std::get_if<Colour>(&ground)) {
            painter.setColour(*colour);
        } else {
            // Placed at the list's origin, so the translation set above moves it as well and a
            // band picks out its own rows of the ground.
            painter.setSource(std::get<Surface>(ground), {});
        }
        cairo_paint(painter.cairo());
    }
    drawItems(above, painter, area);
}

bool Renderer::crossFades(const DrawItem* cover, const DrawItem& fading, const Ground& ground,
                          Placed target, const Rect& area) const {
    // Gives an item's kept pixels only if they can be mixed one to one: they must lie on whole
    // pixels and fill the area.
    const auto placed = [&](const DrawItem& item) -> std::optional<Raster> {
        if (!keeps(item) || !item.projection.isAffine()) {
            return std::nullopt;
        }
        Raster raster = cache->get(item);
        raster.at = raster.at + item.offset;
        const Rect where = raster.surface.rect().moved(raster.at);
        const bool isWhole = where == where.rounded() && where.contains(area);
        return isWhole ? std::optional(raster) : std::nullopt;
    };
    const auto* surface = std::get_if<Surface>(&ground);
    // Tested before any raster is fetched, since fetching may paint one. At alpha 0 or 1 there is
    // nothing to mix.
    if (area != area.rounded() || fading.alpha <= 0 || fading.alpha >= 1 ||
        !fading.opaqueArea().contains(area) || (cover == nullptr && surface == nullptr)) {
        return false;
    }
    const std::optional<Raster> under =
        cover != nullptr ? placed(*cover) : std::optional(Raster{*surface, {}});
    const std::optional<Raster> over = placed(fading);
    if (!under || !over) {
        return false;
    }
    // The mixing works on the surfaces directly, without a painter's translation, so both rasters
    // and the area are moved into the target's own pixels here.
    const Point shift = target.at * -1;
    crossFade({under->surface, under->at + shift}, {over->surface, over->at + shift}, fading.alpha,
              target.surface, area.moved(shift));
    return true;
}

void Renderer::drawItems(std::span<const DrawItem> items, Painter& painter,
                         const Rect& area) const {
    std::vector<Rect> covers;
    covers.reserve(items.size());
    for (const DrawItem& item : items) {
        // Covers are cut to the area once, before painting starts, because each item is tested
        // against all those above it.
        covers.push_back(item.cover().intersected(area));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rect part = items[i].box.intersected(area);
        // One cover must hide the whole part; two that hide it only between them do not count, and
        // the item is drawn.
        const auto hides = [&](const Rect& cover) { return cover.contains(part); };
        // Nor is what lies wholly under something opaque above it.
        if (!part.empty() &&
            std::none_of(covers.begin() + std::ptrdiff_t(i + 1), covers.end(), hides)) {
            items[i].content ? drawContent(items[i], painter, part)
                             : drawGroup(items[i], painter, part);
        }
    }
}

void Renderer::drawContent(const DrawItem& item, Painter& painter, const Rect& area) const {
    const Painter::Scope scope(painter);
    const bool isFlat = item.projection.isAffine();
    const bool keep = keeps(item);
    if (keep || !isFlat) {
        // A kept raster spans the item's box; one made for this call alone spans just the area.
        // Both lack the item's alpha, which is therefore applied on painting.
        const Raster raster = keep ? cache->get(item) : rasterise(item, area);
        painter.setSource(raster.surface, raster.at + item.offset);
        cairo_paint_with_alpha(painter.cairo(), item.alpha);
    } else {
        // The offset is applied after the matrix, so it is not scaled or turned with the content.
        painter.transform(Matrix::translation(item.offset) * item.projection.matrix);
        item.content->paint(painter,
                            {.alpha = item.alpha, .draft = draft, .moving = paintsMoving(item)});
    }
}

// Needs an item with content. Perspective items are kept even while they turn, as they cannot be
// painted straight; flat ones that are being tweened are not. The null test comes first because
// the last test calls the cache.
bool Renderer::keeps(const DrawItem& item) const {
    const bool isFlat = item.projection.isAffine();
    return cache != nullptr && (item.content->isWorthKeeping() || !isFlat) &&
           item.box.width * item.box.height <= MOST_KEPT_PIXELS &&
           !(isFlat && cache->isMoving(item));
}

bool Renderer::paintsMoving(const DrawItem& item) const {
    return cache != nullptr && item.projection.isAffine() && cache->isMoving(item);
}

void Renderer::drawGroup(const DrawItem& group, Painter& painter, const Rect& area) const {
    const Painter::Scope scope(painter);
    if (group.window) {
        clipToWindow(group, painter);
    }
    // With no effect on the group as a whole, its items can go straight to the target, without a
    // surface between.
    if (!group.mask && !group.glow && !group.colourTransform && group.blend == Blend::Normal) {
        drawItems(group.items, painter, area);
        return;
    }

    // Glow from just outside the area reaches into it, so more is drawn: a blur of 7 adds 4 pixels
    // on each side.
    const Rect part = area.grown(group.glow ? std::ceil(group.glow->blur / 2) : 0);
    const Surface surface = drawApart(group.items, part);
    if (group.colourTransform) {
        transformColours(surface, *group.colourTransform);
    }
    // Comes after the colour transform, so the glow keeps its own colour.
    if (group.glow) {
        addGlow(surface, group.glow->colour, group.glow->blur);
    }
    // Keeps the margin added for the glow from being painted outside the area.
    painter.clip(area);
    painter.setSource(surface, part.origin());
    cairo_set_operator(painter.cairo(),
                       group.blend == Blend::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    if (group.mask) {
        // The mask needs no margin: it is drawn for the area alone and laid at the area's corner,
        // whereas the group's surface starts at the corner of the larger part.
        cairo_mask_surface(painter.cairo(), drawApart(*group.mask, area).cairo(), area.x, area.y);
    } else {
        cairo_paint(painter.cairo());
    }
}

// The result has its first pixel at the area's origin, so the caller must place it there. Nested
// groups come back here through drawItems.
Surface Renderer::drawApart(const DrawList& items, const Rect& area) const {
    Surface surface(area);
    Painter painter(surface);
    painter.transform(Matrix::translation(area.origin() * -1));
    drawItems(items, painter, area);
    return surface;
}

} // namespace larkmoor
