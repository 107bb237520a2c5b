/*
 * Builds the menu out of four pictures from its movie, then lets play begin by itself. Joining the
 * stage hides the start clip and begins the loading; each picture is copied into a bitmap under
 * its own holder, and start() runs when the loading screen has gone.
 */
#include "adventure/Menu.hpp"

#include "adventure/Achievements.hpp"
#include "adventure/DrawQuality.hpp"
#include "launcher/AssetKeys.hpp"
#include "platform/display/Bitmap.hpp"

namespace larkmoor {

Menu::Menu() {
    whenJoined({this, &Menu::inseritoInStage});
}

void Menu::inseritoInStage() {
    hide("startGame");
    drawPictures(AssetKey::MENU, 4, {this, &Menu::addBitmaps2Scene}, {this, &Menu::start});
}

void Menu::addBitmaps2Scene(int number, const DisplayObject& picture) {
    struct Place {
        Clip& holder;
        double scale;
        Point at;
    };
    const Rect size = picture.bounds();
    Clip& consent = child("_gdprAgree");
    // The picture's number picks its row, so the rows have to follow the order of the pictures and
    // match the 4 passed to drawPictures(); at() throws past the end.
    const std::array places{
        Place{child("_menuBG"), PICTURE_SCALE, {0, 0}},
        Place{child("startGame"), 0.8, size.centre() * -1},
        Place{consent, 1, {-168, -30}},
        Place{consent.child("_checkedBTN"), 0.34, {-22, -22}},
    };
    const auto& [holder, scale, at] = places.at(std::size_t(number));
    const Rect scaled = Matrix::scaling(scale).map(size).rounded();
    Bitmap& bitmap = holder.addChildAt(
        std::make_shared<Bitmap>(scaled.width, scaled.height, DrawQuality::density()), 0);
    bitmap.data->draw(picture, Matrix::scaling(scale));
    bitmap.moveTo(at);
}

void Menu::start() {
    const bool agreed = Achievements::getConsent();
    child("_gdprAgree").child("_checkedBTN").visible = agreed;
    child("startGame").setTakesTaps(agreed);
    launchGameFromMenu();
}

} // namespace larkmoor
