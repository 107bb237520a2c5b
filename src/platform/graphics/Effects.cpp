#include "platform/graphics/Effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

/// Sixteen channels at a time, each with room for a product of two.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Products = std::uint16_t __attribute__((vector_size(32)));

/// Each channel of `over` times `weight` / 255, and of `under` times the rest.
void mix(const std::uint8_t* under, const std::uint8_t* over, std::uint8_t* to, std::size_t count,
         std::uint16_t weight) {
    const std::uint16_t rest = 255 - weight;
    std::size_t i = 0;
    for (; i + sizeof(Bytes) <= count; i += sizeof(Bytes)) {
        Bytes below;
        Bytes above;
        std::memcpy(&below, under + i, sizeof(Bytes));
        std::memcpy(&above, over + i, sizeof(Bytes));
        Products sum = __builtin_convertvector(above, Products) * weight +
                       __builtin_convertvector(below, Products) * rest + 128;
        sum = (sum + (sum >> 8)) >> 8; // divides by 255, rounded
        const Bytes mixed = __builtin_convertvector(sum, Bytes);
        std::memcpy(to + i, &mixed, sizeof(Bytes));
    }
    for (; i < count; ++i) {
        const unsigned sum = over[i] * weight + under[i] * rest + 128;
        to[i] = std::uint8_t((sum + (sum >> 8)) >> 8);
    }
}

/// The bytes of a placed surface, from a pixel of the target's on.
class Source {
public:
    explicit Source(Placed placed) : placed_(placed), pixels_(placed.surface.pixelsToRead()) {}

    const std::uint8_t* at(int x, int y) const {
        const auto row = std::size_t(y - int(placed_.at.y));
        const auto column = std::size_t(x - int(placed_.at.x));
        return reinterpret_cast<const std::uint8_t*>(
            &pixels_[row * std::size_t(placed_.surface.width()) + column]);
    }

private:
    Placed placed_;
    std::span<const Pixel> pixels_;
};

} // namespace

void crossFade(Placed under, Placed over, double alpha, const Surface& target, const Rect& area) {
    const auto weight = std::uint16_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    const Source below(under);
    const Source above(over);
    const std::span<Pixel> onto = target.pixels();
    const int left = int(area.x);
    const std::size_t count = std::size_t(area.width) * sizeof(Pixel);
    for (int y = int(area.y); y < int(area.bottom()); ++y) {
        auto* to = &onto[std::size_t(y) * std::size_t(target.width()) + std::size_t(left)];
        mix(below.at(left, y), above.at(left, y), reinterpret_cast<std::uint8_t*>(to), count,
            weight);
    }
}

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
    const auto pixels = source.pixelsToRead();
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
