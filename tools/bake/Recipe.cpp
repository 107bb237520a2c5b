#include "bake/Recipe.hpp"

#include "platform/core/Files.hpp"
#include "platform/graphics/Codecs.hpp"

#include <fmt/format.h>

namespace larkmoor::bake {

namespace {

/// Raise this when the same recipe should give another picture than before.
constexpr int METHOD = 4;

/// Filters cost by the pixel, so a small, quick rendering first finds the part worth drawing.
Rect findInk(const Drawing& drawing, const Matrix& pageToPixels, const Rect& pixels) {
    constexpr double COARSENESS = 5;
    const Matrix shrink = Matrix::scaling(1 / COARSENESS);
    const Rect ink =
        drawing.render(shrink * pageToPixels, shrink.map(pixels).roundedOut()).inkBounds();
    return ink.empty() ? pixels : Matrix::scaling(COARSENESS).map(ink.grown(4)).intersected(pixels);
}

} // namespace

std::uint64_t Recipe::fingerprint() const {
    const Matrix& m = pageToCanvas;
    const std::array numbers{canvas.x,     canvas.y,      canvas.width, canvas.height,
                             pixels.width, pixels.height, m.a,          m.b,
                             m.c,          m.d,           m.tx,         m.ty};
    return checksum(fmt::format("{} {} {} {} {}", METHOD, int(format), fmt::join(numbers, " "),
                                drawing.text(), light ? light->text() : ""));
}

BakedPicture Recipe::bake() const {
    const Matrix pageToPixels = Matrix::fitting(canvas, pixels) * pageToCanvas;
    const Rect drawn = findInk(drawing, pageToPixels, pixels);
    const Matrix pageToDrawn = Matrix::translation(drawn.origin() * -1) * pageToPixels;
    const Surface surface = drawing.render(pageToDrawn, drawn);
    if (light) {
        light->layOn(surface, pageToDrawn);
    }

    BakedPicture picture;
    if (format == Format::Png) {
        // Only the part that is not clear, which decodes in about half the time of the page.
        const Rect page{0, 0, pixels.width, pixels.height};
        const Rect ink = surface.inkBounds().moved(drawn.origin() - pixels.origin());
        const PngPage cut{.page = page, .placed = ink.empty() ? page : ink.intersected(page)};
        picture.encoded =
            encodePng(surface.cropped(cut.placed.moved(pixels.origin() - drawn.origin())), &cut);
    } else if (const Rect ink = surface.inkBounds(); !ink.empty()) {
        const Surface trimmed = surface.cropped(ink);
        picture.bounds = Matrix::fitting(pixels, canvas).map(ink.moved(drawn.origin()));
        picture.outline = Outline::of(trimmed);
        if (format == Format::Webp) {
            picture.opaque = trimmed.isOpaque();
            picture.encoded = encodeWebp(trimmed);
        }
    }
    return picture;
}

} // namespace larkmoor::bake
