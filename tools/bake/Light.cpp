/*
 * Recolours a finished picture the way the light above it would. The first call of layOn() renders
 * the light over three grounds, once for all threads; later calls only read those samples, and
 * lit() interpolates between them for each channel.
 */
#include "bake/Light.hpp"

#include <algorithm>

namespace larkmoor::bake {

namespace {

constexpr std::array<Colour, 3> GROUNDS{BLACK, Colour{0x808080}, WHITE};

// Grey lies at 128, so a channel is interpolated on one side of it or the other. With 10 over
// black and 90 over grey, 64 becomes (10 * 64 + 90 * 64 + 64) / 128 = 50.
Pixel lit(Pixel straight, Pixel overBlack, Pixel overGrey, Pixel overWhite) {
    Pixel result = straight & 0xff000000;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](Pixel pixel) { return int(pixel >> shift & 0xff); };
        const int value = channel(straight);
        const int mapped =
            value < 128
                ? (channel(overBlack) * (128 - value) + channel(overGrey) * value + 64) / 128
                : (channel(overGrey) * (255 - value) + channel(overWhite) * (value - 128) + 63) /
                      127;
        result |= Pixel(mapped) << shift;
    }
    return result;
}

} // namespace

Light::Light(Drawing drawing, const Rect& page)
    : drawing_(std::move(drawing)),
      size_(Rect{0, 0, page.width / PICTURE_SCALE, page.height / PICTURE_SCALE}.rounded()),
      pageToSamples_(Matrix::fitting(page, size_)) {}

void Light::layOn(const Surface& picture, const Matrix& pageToPixels) {
    // If a render throws, the flag stays unset and the next caller tries again.
    std::call_once(sampled_, [this] {
        for (std::size_t i = 0; i < GROUNDS.size(); ++i) {
            samples_[i] = drawing_.render(pageToSamples_, size_, GROUNDS[i]);
            samplePixels_[i] = samples_[i].pixels();
        }
    });
    const auto& [black, grey, white] = samplePixels_;
    const Matrix toSamples = pageToSamples_ * pageToPixels.inverted().value();
    for (int y = 0; y < picture.height(); ++y) {
        double x = 0.5;
        for (Pixel& pixel : picture.row(y)) {
            const Point at = toSamples.map(Point{x++, y + 0.5});
            if (alphaOf(pixel) != 0) {
                // Both coordinates are cut to whole numbers before y is multiplied, or its
                // fraction would shift the column. Clamping gives pixels beyond the page the
                // nearest edge sample.
                const auto i = std::size_t(std::clamp(at.y, 0.0, size_.height - 1)) *
                                   std::size_t(size_.width) +
                               std::size_t(std::clamp(at.x, 0.0, size_.width - 1));
                pixel = premultiplied(lit(unpremultiplied(pixel), black[i], grey[i], white[i]));
            }
        }
    }
}

} // namespace larkmoor::bake
