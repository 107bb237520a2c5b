/*
 * Plays one board on the screen, passing the turn between the player's taps and the inmate's
 * pencil. A move shows its line first, and settle enters it in the board only after a delay or a
 * tween, then marks the boxes claimed and decides who goes on. The turn flag stays down from a tap
 * until settle raises it, so taps in between do nothing.
 */
#include "extra/first/dots/DotsSheet.hpp"

#include "adventure/Sounds.hpp"
#include "extra/first/dots/Inmate.hpp"
#include "platform/assets/Library.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

using Box = DotsBoard::Box;
using Line = DotsBoard::Line;
using Side = DotsBoard::Side;

constexpr Point PENCIL_AT_REST{476, 378};
constexpr SoundEffect DRAWING_SOUND{"drawingSound"};
constexpr SoundEffect POP_SOUND{"popSound"};

/// Lets a wall glimmer while the pointer is over it.
void addHighlight(Clip& glimmer) {
    glimmer.handCursor = true;
    glimmer.childrenTakeTaps = false;
    glimmer.listen(events::ENTER, {&glimmer, [&glimmer] {
                                       glimmer.goToFrame(2);
                                       glimmer.play();
                                   }});
    glimmer.listen(events::LEAVE, {&glimmer, [&glimmer] {
                                       glimmer.stop();
                                       glimmer.goToFrame(1);
                                   }});
}

/// A drawn line has no more to offer.
void fixWall(Clip& wall, const Clip::Frame& look) {
    wall.removeChild(wall.child("buttonAnimation"));
    wall.setTakesTaps(false);
    wall.goToFrame(look);
}

} // namespace

DotsSheet::DotsSheet(int height, int width, DisplayObject& pencil, Callback scored)
    : board_(height, width), pencil_(pencil), scored_(std::move(scored)) {
    for (int row = 0; row <= height; ++row) {
        for (int column = 0; column <= width; ++column) {
            addCell({row, column});
        }
    }
    // The pencil belongs to the caller and outlasts a sheet, so a tween begun for an earlier board
    // could still be moving it.
    stopTweens(pencil_);
    pencil_.moveTo(PENCIL_AT_REST);
}

Clip& DotsSheet::cell(Box dot) const {
    // Children are the dots row by row, one more to a row than there are boxes: on a board 4 wide,
    // dot (1, 2) is child 1 * 5 + 2 = 7. Nothing else may be added ahead of them or between them.
    const int index = dot.row * (board_.width() + 1) + dot.column;
    return static_cast<Clip&>(*children().at(std::size_t(index)));
}

Clip& DotsSheet::wall(Line line) const {
    return cell(line.from).child(line.isHorizontal ? "horizontalWall" : "verticalWall");
}

void DotsSheet::addCell(Box dot) {
    // With a width of 4, columns 0 to 4 lie from -2 to 2 cells off the centre.
    const Point fromCentre{dot.column - board_.width() / 2.0, dot.row - board_.height() / 2.0};
    addChild(makeSymbol("cell")).moveTo(AREA.centre() + fromCentre * CELL);
    setUpWall({dot, true}, dot.column == board_.width());
    setUpWall({dot, false}, dot.row == board_.height());
}

void DotsSheet::setUpWall(Line line, bool leadsOff) {
    // This comes before the outline test, which would also accept a top line leading off to the
    // right of the last dot.
    if (leadsOff) {
        wall(line).visible = false;
    } else if (board_.isOutline(line)) {
        fixWall(wall(line), "wall");
    } else {
        addHighlight(wall(line).child("buttonAnimation"));
        wall(line).listen(events::TAP, {this, [this, line] { onTap(line); }});
    }
}

void DotsSheet::onTap(Line line) {
    if (playerTurn_) {
        playerTurn_ = false;
        showLine(line, Side::Player);
        delayedCall(0.5, {this, [this, line] { settle(line, Side::Player); }});
    }
}

void DotsSheet::computerTurn() {
    const Line line = chooseClickableLine(board_, run().random());
    // The pencil travels to the line's first dot before the line appears. The line stays free
    // meanwhile, as the player cannot move.
    const Point start = cell(line.from).position();
    tween(pencil_, 1, {.x = start.x, .y = start.y},
          {.ease = ease::expoOut, .then = {this, [this, line] { computerDraws(line); }}});
}

void DotsSheet::computerDraws(Line line) {
    showLine(line, Side::Inmate);
    const Point end = pencil_.position() + (line.isHorizontal ? Point{CELL, 0} : Point{0, CELL});
    tween(pencil_, 0.5, {.x = end.x, .y = end.y},
          {.ease = ease::linear, .then = {this, [this, line] { settle(line, Side::Inmate); }}});
}

void DotsSheet::showLine(Line line, Side side) const {
    fixWall(wall(line), side == Side::Player ? 2 : 3);
    playSound(DRAWING_SOUND);
}

/// Claims what the line has closed. Whoever closes a box moves again.
void DotsSheet::settle(Line line, Side side) {
    const std::vector<Box> claimed = board_.draw(line, side);
    for (const Box box : claimed) {
        // A box's mark sits in the cell of its top left dot, which has the same row and column.
        Clip& mark = cell(box).child("ownerArea");
        mark.visible = true;
        mark.goToFrame(side == Side::Player ? 1 : 2);
        playSound(POP_SOUND);
    }
    // The turn passes when nothing was claimed: a player's empty move gives true != true, so the
    // inmate is next, while a claim gives true != false and the player goes on.
    const bool isPlayerNext = (side == Side::Player) != claimed.empty();
    playerTurn_ = isPlayerNext && !board_.isFull();
    isPlayerNext || board_.isFull() ? restPencil() : computerTurn();
    if (!claimed.empty()) {
        // The board already holds the line, so the callback reads the new scores and can tell
        // whether the board is full.
        scored_();
    }
}

void DotsSheet::restPencil() const {
    tween(pencil_, 1, {.x = PENCIL_AT_REST.x, .y = PENCIL_AT_REST.y}, {.ease = ease::expoInOut});
}

} // namespace larkmoor
