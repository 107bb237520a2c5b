#include "platform/graphics/Effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace larkmoor {

namespace {

/// A pixel's four channels, each with 16 bits to itself, so that one addition sums them all.
using Channels = std::uint64_t;

constexpr Channels spread(Pixel pixel) {
    return (pixel & 0x00ff00ff) | Channels(pixel & 0xff00ff00) << 24;
}

/// The pixel whose channels are those of `sum` times `share` / 65536.
constexpr Pixel gather(Channels sum, unsigned share) {
    const auto channel = [&](int lane) {
        return Pixel(((sum >> lane & 0xffff) * share + 0x8000) >> 16);
    };
    return channel(0) | channel(32) << 8 | channel(16) << 16 | channel(48) << 24;
}

/// Blurs each row of `from` and writes it as a column of `to`. Done twice, that is both ways. Rows
/// go a band at a time, so that what they write lies side by side.
void blurAndTranspose(const Pixel* from, Pixel* to, int width, int height, int radius) {
    constexpr int BAND = 8;
    const unsigned share = 65536 / unsigned(2 * radius + 1);
    for (int top = 0; top < height; top += BAND) {
        const int rows = std::min(BAND, height - top);
        const Pixel* band = from + std::ptrdiff_t(top) * width;
        std::array<Channels, BAND> sums{};
        for (int row = 0; row < rows; ++row) {
            for (int x = -radius; x <= radius; ++x) {
                sums[row] +=
                    spread(band[std::ptrdiff_t(row) * width + std::clamp(x, 0, width - 1)]);
            }
        }
        for (int x = 0; x < width; ++x) {
            Pixel* column = to + std::ptrdiff_t(x) * height + top;
            const int entering = std::min(x + radius + 1, width - 1);
            const int leaving = std::max(x - radius, 0);
            for (int row = 0; row < rows; ++row) {
                const Pixel* line = band + std::ptrdiff_t(row) * width;
                column[row] = gather(sums[row], share);
                sums[row] += spread(line[entering]) - spread(line[leaving]);
            }
        }
    }
}

struct Linear {
    double perX;
    double perY;
    double constant;

    double at(Point point) const { return perX * point.x + perY * point.y + constant; }
};

/// `Projection::unmap`, solved once for every pixel: the terms of x, of y, and of what divides
/// both.
std::array<Linear, 3> unprojectionOf(const Projection& projection) {
    const auto& [a, b, c, d, tx, ty] = projection.matrix;
    const auto& [p, q] = projection.depth;
    return {{{d - ty * q, tx * q - c, c * ty - tx * d},
             {ty * p - b, a - tx * p, tx * b - a * ty},
             {b * q - d * p, c * p - a * q, a * d - c * b}}};
}

} // namespace

void blur(const Surface& surface, double boxWidth) {
    constexpr int WIDEST_RADIUS = 60; // beyond it a sum would no longer round back to 255
    const int radius = std::min(int(boxWidth / 2), WIDEST_RADIUS);
    std::vector<Pixel> turned(surface.pixels().size());
    Pixel* pixels = surface.pixels().data();
    blurAndTranspose(pixels, turned.data(), surface.width(), surface.height(), radius);
    blurAndTranspose(turned.data(), pixels, surface.height(), surface.width(), radius);
}

void addGlow(const Surface& surface, Colour colour, double boxWidth) {
    const Surface silhouette = surface.clone();
    blur(silhouette, boxWidth);
    Painter painter(surface);
    painter.setColour(colour);
    cairo_set_operator(painter.cairo(), CAIRO_OPERATOR_DEST_OVER);
    for (int pass = 0; pass < 2; ++pass) { // one pass alone is too faint to read as light
        cairo_mask_surface(painter.cairo(), silhouette.cairo(), 0, 0);
    }
}

void transformColours(const Surface& surface, const ColourTransform& t) {
    for (Pixel& pixel : surface.pixels()) {
        const Pixel straight = unpremultiplied(pixel);
        const auto channel = [straight](int shift, double multiplier, double offset) {
            return Pixel(std::clamp((straight >> shift & 0xff) * multiplier + offset, 0.0, 255.0))
                   << shift;
        };
        pixel = premultiplied(channel(24, t.alphaMultiplier, 0) |
                              channel(16, t.redMultiplier, t.redOffset) |
                              channel(8, t.greenMultiplier, t.greenOffset) |
                              channel(0, t.blueMultiplier, t.blueOffset));
    }
}

void warp(const Surface& source, const Projection& projection, const Surface& target) {
    const auto pixels = source.pixels();
    const int width = source.width();
    const int height = source.height();
    const auto at = [&](int x, int y) {
        const bool inside = x >= 0 && x < width && y >= 0 && y < height;
        return inside ? spread(pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]) : 0;
    };
    const auto [forX, forY, forDivisor] = unprojectionOf(projection);
    for (int y = 0; y < target.height(); ++y) {
        // The terms grow by the same steps from one pixel to the next.
        const Point first{0.5, y + 0.5};
        double seenX = forX.at(first);
        double seenY = forY.at(first);
        double divisor = forDivisor.at(first);
        for (Pixel& pixel : target.row(y)) {
            const double share = 1 / divisor;
            const Point point{seenX * share + 0.5, seenY * share + 0.5};
            seenX += forX.perX;
            seenY += forY.perX;
            divisor += forDivisor.perX;
            if (!(point.x >= 0 && point.x < width + 1 && point.y >= 0 && point.y < height + 1)) {
                continue;
            }
            // Mixes the four nearest pixels, by sixteenths: each channel's sum fits its 16 bits.
            const int u = int(point.x * 16);
            const int v = int(point.y * 16);
            const int left = u / 16 - 1;
            const int top = v / 16 - 1;
            const auto across = Channels(u % 16);
            const auto down = Channels(v % 16);
            std::array<Channels, 4> four{};
            if (left >= 0 && top >= 0 && left + 1 < width && top + 1 < height) {
                const Pixel* corner =
                    &pixels[std::size_t(top) * std::size_t(width) + std::size_t(left)];
                four = {spread(corner[0]), spread(corner[1]), spread(corner[width]),
                        spread(corner[width + 1])};
            } else {
                four = {at(left, top), at(left + 1, top), at(left, top + 1), at(left + 1, top + 1)};
            }
            const Channels sum = (four[0] * (16 - across) + four[1] * across) * (16 - down) +
                                 (four[2] * (16 - across) + four[3] * across) * down;
            const Channels mixed = (sum + 0x0080'0080'0080'0080) >> 8 & 0x00ff'00ff'00ff'00ff;
            pixel = Pixel(mixed & 0x00ff00ff) | Pixel(mixed >> 24 & 0xff00ff00);
        }
    }
}

} // namespace larkmoor
