#pragma once

#include "platform/display/Clip.hpp"
#include "platform/display/Shape.hpp"
#include "tesselby/hexagons/HexBoard.hpp"

namespace larkmoor {

class HexTile;

/// Two boards of hexagons, to be turned until their lines join up. Each allows one hint.
class HexagonRiddle : public Clip {
public:
    /// On the stage, after the last board.
    static constexpr std::string_view SOLVED = "Hexagon_Riddle_Solved";

    HexagonRiddle();

    const HexBoard& board() const { return board_; }

private:
    void inStage();
    void makeGameBoard(int difficulty);
    Point placeOf(const HexCell& cell) const;
    int edgeLength() const { return 23 - difficulty_; }
    int edgeW() const { return edgeLength() * 3 / 2; }

    void processHexClick(std::size_t cell, HexTile& tile);
    void setLabel(std::string text) const;

    void allowHint(bool allowed) const;
    void onHint();
    void onHintShade();

    /// The board's radius.
    int difficulty_ = 0;
    HexBoard board_{{}};
    const std::shared_ptr<Container> cellSprite_ = std::make_shared<Container>();
    const std::shared_ptr<Shape> hintSprite_ = std::make_shared<Shape>();
};

} // namespace larkmoor
