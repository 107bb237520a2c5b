#pragma once

#include "extra/first/dots/DotsBoard.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor {

/// One board of dots and boxes in play: its cells, whose turn it is, and the inmate's pencil work.
/// A move under way is bound to it, and so ends when it gives way to a new board.
class DotsSheet : public Container {
public:
    /// The board lies in the middle of this area of the puzzle.
    static constexpr Rect AREA{0, 0, 600, 450};
    static constexpr double CELL = 25;

    /// `scored` runs after each line that has claimed a box.
    DotsSheet(int height, int width, DisplayObject& pencil, Callback scored);

    const DotsBoard& board() const { return board_; }
    bool playerTurn() const { return playerTurn_; }
    Clip& wall(DotsBoard::Line line) const;

private:
    Clip& cell(DotsBoard::Box dot) const;
    void addCell(DotsBoard::Box dot);
    void setUpWall(DotsBoard::Line line, bool leadsOff);

    void onTap(DotsBoard::Line line);
    void computerTurn();
    void computerDraws(DotsBoard::Line line);
    void showLine(DotsBoard::Line line, DotsBoard::Side side) const;
    void settle(DotsBoard::Line line, DotsBoard::Side side);
    void restPencil() const;

    DotsBoard board_;
    DisplayObject& pencil_;
    Callback scored_;
    bool playerTurn_ = true;
};

} // namespace larkmoor
