/*
 * Cuts cells out of the picture sheet and builds plates of requested sizes from one of them. The
 * constructor does all the cutting. After that, plate() works from the stored plate cell, using
 * the stretches piecesAlong() gives for each axis, and keeps every size it has made.
 */
#include "extra/first/cube/ImageManager.hpp"

#include <algorithm>

namespace larkmoor::glimmerbox {

namespace {

constexpr double CELL = ImageManager::CELL;
constexpr double ICON_DENSITY = 4;
/// A whole number, so that a plate's pieces meet on pixels; and a low one, for plates are large.
constexpr double PLATE_DENSITY = 2;

ImageManager::Image cut(const Bitmap& sheet, int column, int row, double density = ICON_DENSITY) {
    auto cell = std::make_shared<BitmapData>(CELL, CELL, density);
    // The whole sheet is scaled to four cells each way and shifted until the wanted cell starts at
    // the origin; the rest falls outside the bitmap.
    cell->draw(sheet,
               Matrix::fitting(sheet.bounds(), {-column * CELL, -row * CELL, 4 * CELL, 4 * CELL}));
    return cell;
}

/// A stretch of the plate cell along one axis, and where it goes.
struct Piece {
    double from;
    double length;
    double to;
};

std::vector<Piece> piecesAlong(double length) {
    constexpr double CORNER = 12;
    constexpr double MIDDLE = CELL - 2 * CORNER;
    const double end = length - CORNER;
    std::vector<Piece> pieces{{CELL - CORNER, CORNER, end}, {0, CORNER, 0}};
    // The last middle is cut short. A length of 336 gives seven of 40 from 12 to 292, then one of
    // 32 up to 324.
    for (double at = CORNER; at < end;) {
        pieces.push_back({CORNER, std::min(MIDDLE, end - at), at});
        at += MIDDLE;
    }
    return pieces;
}

} // namespace

ImageManager::ImageManager(const Bitmap& sheet)
    : pause_(cut(sheet, 3, 2)), entryIcons_{cut(sheet, 2, 2), cut(sheet, 2, 3)},
      plateCell_(cut(sheet, 3, 0, PLATE_DENSITY)) {
    constexpr double WASH = 170;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            on_.push_back(cut(sheet, column, row));
            // Cut afresh, since washing a shared bitmap would change the lit button too.
            off_.emplace_back(cut(sheet, column, row))
                ->transformColours({.redOffset = WASH, .greenOffset = WASH, .blueOffset = WASH});
        }
    }
}

ImageManager::Image ImageManager::plate(double width, double height) {
    // A new size starts as a null entry, filled below. Later calls share that bitmap.
    Image& made = plates_[{width, height}];
    if (!made) {
        made = std::make_shared<BitmapData>(width, height, PLATE_DENSITY);
        for (const Piece& x : piecesAlong(width)) {
            for (const Piece& y : piecesAlong(height)) {
                made->copy(*plateCell_, {x.from, y.from, x.length, y.length}, {x.to, y.to});
            }
        }
    }
    return made;
}

} // namespace larkmoor::glimmerbox
