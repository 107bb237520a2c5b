/*
 * Draws a cell in two layers: a tile that stays still, and above it the stubs, which showTurn
 * rotates as a whole. The stubs are therefore drawn once, unturned, and the constructor then
 * applies the cell's present turn.
 */
#include "riddles/computer/HexTile.hpp"

#include <numbers>

namespace larkmoor {

namespace {

Path hexagon(double radius) {
    std::vector<Point> corners;
    for (int degrees = 0; degrees < 360; degrees += 60) {
        corners.push_back(Matrix::rotation(degrees).map(Point{radius, 0}));
    }
    return Path().polygon(corners);
}

} // namespace

HexTile::HexTile(const HexCell& cell, double edgeLength, Colour green) {
    drawCell(edgeLength, green);
    // The distance from the centre to the middle of a side, about 18.2 for an edge of 21, so that
    // stubs of neighbouring cells meet.
    drawStubs(cell.lines, edgeLength * std::numbers::sqrt3 / 2);
    addChild(stubs_).takesTaps = false;
    showTurn(cell.rot);
}

void HexTile::drawCell(double edgeLength, Colour green) {
    const auto downward = [&](Colour top, Colour bottom) {
        return Gradient{
            Gradient::Kind::Linear, {0, -edgeLength}, {0, edgeLength}, {{0, top}, {1, bottom}}};
    };
    Shape& tile = addChild(std::make_shared<Shape>());
    tile.fill(hexagon(edgeLength), Colour{0x081824});
    tile.fill(hexagon(edgeLength - 1.5), green);
    // The screen's own tint, which also keeps white lines legible on the brightest green.
    tile.fill(hexagon(edgeLength - 1.5), downward({0x2c9488, 0.6}, {0x0c3c4c, 0.7}));
    tile.stroke(hexagon(edgeLength - 2), downward({0xffffff, 0.6}, {0xffffff, 0.12}), 1);
}

void HexTile::drawStubs(HexCell::Stubs lines, double length) {
    Path spokes;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        if (lines[j]) {
            // Stub 0 points to 30 degrees, stub 1 to -30, each through the middle of a side. One
            // turn adds 60, which puts stub 1 where stub 0 was.
            spokes.line({}, Matrix::rotation(30 - 60 * double(j)).map(Point{length, 0}));
        }
    }
    // The wider dark strokes go first and leave an edge round the white ones.
    stubs_->stroke(spokes, Colour{0x081824, 0.55}, 4.6, Cap::None);
    stubs_->fill(Path().circle({}, 4.2), Colour{0x081824, 0.55});
    stubs_->stroke(spokes, WHITE, 2.2, Cap::None);
    stubs_->fill(Path().circle({}, 3), WHITE);
}

} // namespace larkmoor
