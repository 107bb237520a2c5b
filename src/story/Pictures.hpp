#pragma once

#include "platform/display/Bitmap.hpp"

namespace larkmoor {

/// A new stage-sized bitmap with a room's or a portrait's picture drawn into it at PICTURE_SCALE.
std::shared_ptr<Bitmap> stageBitmapOf(const DisplayObject& picture,
                                      double density = BitmapData::SHARP);

/// The scene as it looks now, out of focus, to stand behind something that wants the attention.
std::shared_ptr<Bitmap> blurredStill(const DisplayObject& scene, double blur,
                                     Colour ground = CLEAR);

} // namespace larkmoor
