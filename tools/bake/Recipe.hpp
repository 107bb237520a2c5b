#pragma once

#include "bake/Light.hpp"
#include "platform/assets/MovieFile.hpp"

namespace larkmoor::bake {

/// All that it takes to make one picture.
struct Recipe {
    enum class Format { Webp, Png, OutlineOnly };

    Drawing drawing;
    std::shared_ptr<Light> light; ///< none for an unlit picture
    Format format = Format::Webp;
    Rect canvas; ///< the most that it can cover, in the units of its clip
    Rect pixels; ///< the canvas's size in pixels
    Matrix pageToCanvas;

    /// Equal for recipes that give equal pictures.
    std::uint64_t fingerprint() const;
    /// May be called from any thread.
    BakedPicture bake() const;
};

} // namespace larkmoor::bake
