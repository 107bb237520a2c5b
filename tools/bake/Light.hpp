#pragma once

#include "bake/Drawing.hpp"

#include <array>
#include <mutex>

namespace larkmoor::bake {

/// What lies over a whole room: its light map, shafts, vignette and grain.
///
/// Whatever blend modes they use, together they turn each colour beneath a point into another.
/// That curve is sampled over black, grey and white and then applied to a picture's own colours,
/// leaving its alpha alone. Lit pictures stacked in the game then match the lit stack in the
/// source.
class Light {
public:
    Light(Drawing drawing, const Rect& page);

    const std::string& text() const { return drawing_.text(); }

    /// May be called from any thread.
    void layOn(const Surface& picture, const Matrix& pageToPixels);

private:
    Drawing drawing_;
    Rect size_;
    Matrix pageToSamples_;
    std::once_flag sampled_;
    std::array<Surface, 3> samples_;
    std::array<std::span<const Pixel>, 3> samplePixels_;
};

} // namespace larkmoor::bake
