/*
 * Renders display objects into new stage-sized bitmaps, which share nothing with each other.
 */
#include "story/Pictures.hpp"

namespace larkmoor {

std::shared_ptr<Bitmap> stageBitmapOf(const DisplayObject& picture, double density) {
    auto bitmap = std::make_shared<Bitmap>(STAGE_WIDTH, STAGE_HEIGHT, density);
    bitmap->data->draw(picture, Matrix::scaling(PICTURE_SCALE));
    return bitmap;
}

std::shared_ptr<Bitmap> blurredStill(const DisplayObject& scene, double blur, Colour ground) {
    auto still = std::make_shared<Bitmap>(STAGE_WIDTH, STAGE_HEIGHT, BitmapData::BLURRED);
    // The ground must go in before the scene, or it would cover it, and the blur comes last to
    // take in both.
    still->data->fill(STAGE_RECT, ground);
    still->data->draw(scene);
    still->data->blur(blur);
    return still;
}

} // namespace larkmoor
