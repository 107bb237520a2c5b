#pragma once

#include <cstdint>

namespace larkmoor {

struct Colour {
    std::uint32_t rgb = 0; ///< 0xRRGGBB
    double alpha = 1;

    double red() const { return (rgb >> 16 & 0xff) / 255.0; }
    double green() const { return (rgb >> 8 & 0xff) / 255.0; }
    double blue() const { return (rgb & 0xff) / 255.0; }

    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour BLACK{0x000000};
constexpr Colour WHITE{0xffffff};
constexpr Colour CLEAR{0x000000, 0};

/// Each channel, 0 to 255, is multiplied and then has its offset added.
struct ColourTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    friend bool operator==(const ColourTransform&, const ColourTransform&) = default;
};

/// A blurred silhouette in one colour, beneath what casts it.
struct Glow {
    Colour colour{};
    double blur = 6; ///< the width of the blur's box

    friend bool operator==(const Glow&, const Glow&) = default;
};

} // namespace larkmoor
