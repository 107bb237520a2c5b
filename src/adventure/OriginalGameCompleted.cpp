/*
 * Once on the stage, loads the one picture of the end scene and lays it at the very back of its
 * background clip; nothing is left to do afterwards, hence the empty callback.
 */
#include "adventure/OriginalGameCompleted.hpp"

#include "adventure/DrawQuality.hpp"
#include "launcher/AssetKeys.hpp"
#include "story/Pictures.hpp"

namespace larkmoor {

OriginalGameCompleted::OriginalGameCompleted() {
    whenJoined({this, &OriginalGameCompleted::inseritoInStage});
}

void OriginalGameCompleted::inseritoInStage() {
    const auto draw = [this](int /*number*/, const DisplayObject& picture) {
        child("_bg").addChildAt(stageBitmapOf(picture, DrawQuality::density()), 0);
    };
    drawPictures(AssetKey::GAME_OVER_ORIGINAL, 1, {this, draw}, {});
}

} // namespace larkmoor
