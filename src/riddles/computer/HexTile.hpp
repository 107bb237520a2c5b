#pragma once

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "tesselby/hexagons/HexBoard.hpp"

namespace larkmoor {

/// How a cell of the hexagon riddle looks: a green tile, flat at the top, with its stubs of line.
class HexTile : public Container {
public:
    /// `edgeLength` is also the distance from its centre to a corner.
    HexTile(const HexCell& cell, double edgeLength, Colour green);

    /// Only the stubs turn, so that the light stays where it is.
    void showTurn(int rot) { stubs_->rotation = 60 * rot; }

private:
    void drawCell(double edgeLength, Colour green);
    void drawStubs(HexCell::Stubs lines, double length);

    const std::shared_ptr<Shape> stubs_ = std::make_shared<Shape>();
};

} // namespace larkmoor
