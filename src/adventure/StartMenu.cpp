/*
 * Fits pictures to the start menu's buttons, and places a home button made from a library symbol.
 */
#include "adventure/StartMenu.hpp"

#include "platform/assets/Library.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Button.hpp"

#include <cmath>

namespace larkmoor::StartMenu {

void dressButton(Clip& menu, std::string_view button,
                 const std::shared_ptr<DisplayObject>& picture) {
    const Rect size = picture->bounds();
    const auto pressed =
        std::make_shared<Bitmap>(std::floor(size.width / 2), std::floor(size.height / 2));
    // Shifts the picture's top left corner to the bitmap's origin as well as halving it, since
    // content outside the bitmap would be cut off. A picture 101 wide gets a bitmap 50 wide.
    pressed->data->draw(*picture, Matrix::scaling(0.5) * Matrix::translation(size.origin() * -1));
    pressed->moveTo(pressed->bounds().centre() * -1);
    picture->moveTo(size.centre() * -1);

    menu.child<Button>(button).addLook(picture, {Look::Up, Look::Over});
    menu.child<Button>(button).addLook(pressed, {Look::Down});
}

void addHomeButton(Clip& menu) {
    Clip& home = menu.addChild(makeSymbol("LKhomeButtonMC"));
    home.name = "_homeBTN";
    home.moveTo({home.width(), home.height()});
}

} // namespace larkmoor::StartMenu
