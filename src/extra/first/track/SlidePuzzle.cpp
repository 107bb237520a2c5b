/*
 * Puts a TrackBoard on the screen and turns its outcome into a callback. Each frame steps the
 * board and copies the walker's place and size from it; a release on a tile asks the board to
 * slide, and the containers move only if it agrees. When the walk ends the ticking stops, and the
 * next tap reports the result. The board holds the rules, and the containers are kept in step with
 * its cells.
 */
#include "extra/first/track/SlidePuzzle.hpp"

#include "extra/first/track/TrackArt.hpp"
#include "platform/Run.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <utility>

namespace larkmoor {

using track::TrackBoard;

namespace {

/// Lies over the board's last column too, so that a tap there slides nothing.
constexpr Rect LABEL_BOX{520, 295, 100, 200};
/// One line across the art's dark slot beside the goal, above the goal marker.
constexpr Rect LABEL_LINE{554, 295, 42, 22};

} // namespace

void SlidePuzzle::init(Bound<std::string_view> callBack) {
    giocoConcluso_ = std::move(callBack);
    if (board_) {
        return;
    }
    board_ = std::make_unique<TrackBoard>(TrackBoard::shuffled(run().random()));
    addTiles();
    addLabel();
    addChild(goalPoint_ = track::drawGoalPoint()).moveTo(TrackBoard::GOAL);
    addChild(walker_ = track::drawWalker()).moveTo(board_->walker());

    child("_Unlock").listen(events::TAP, {this, [this] { report(WIN); }});
    listen(events::TAP, {this, &SlidePuzzle::reportOnTap});
    // The walker waits for a player who has gone to the start menu.
    listen(events::LEFT_STAGE, {this, &SlidePuzzle::stopTicking});
    listen(events::JOINED_STAGE, {this, &SlidePuzzle::startTicking});
    // If the puzzle is on the stage already, no joining event is coming to start the walk. If it
    // is not, this does nothing and the listener above starts it later.
    startTicking();
}

void SlidePuzzle::addTiles() {
    // The gap gets a container too, so that tiles_ has one for each cell and its index is the
    // cell's number.
    for (int cell = 0; cell < TrackBoard::CELLS; ++cell) {
        Container& tile = addChild(tiles_.emplace_back(std::make_shared<Container>()));
        tile.addChild(track::drawPanel(board_->at(cell)));
        tile.moveTo(TrackBoard::cornerOf(cell));
        tile.listen(events::RELEASE, {this, &SlidePuzzle::pClick});
    }
}

void SlidePuzzle::addLabel() {
    // Has to come after the tiles to lie over them: the last column runs from x 470 to 550, and
    // the box covers it from 520 on, beside the bottom row.
    addChild(std::make_shared<Shape>(LABEL_BOX, CLEAR));
    setLabel("Goal", LABEL_LINE.y);
}

void SlidePuzzle::setLabel(const std::string& text, double top) {
    const TextStyle style{.font = "Impact,League Spartan",
                          .size = 17,
                          .weight = 800,
                          .colour = {0xdddddd},
                          .align = Align::Centre};
    if (label_) {
        removeChild(*label_);
    }
    label_ = std::make_shared<TextField>(
        style, Rect{LABEL_LINE.x, top, LABEL_LINE.width, LABEL_LINE.height});
    addChild(label_).setText(text);
}

void SlidePuzzle::startTicking() {
    if (onStage() && giocoConcluso_ && board_->state() == TrackBoard::State::Playing) {
        everyFrame({this, &SlidePuzzle::tick});
    }
}

void SlidePuzzle::stopTicking() {
    stopEveryFrame({this, &SlidePuzzle::tick});
}

void SlidePuzzle::tick() {
    board_->step();
    walker_->moveTo(board_->walker());
    walker_->setScale(board_->walkerScale());
    // Fades by 0.01 a frame; once below 0.1 it jumps back to 0.99.
    goalPoint_->alpha = (goalPoint_->alpha < 0.1 ? 1 : goalPoint_->alpha) - 0.01;

    if (board_->state() == TrackBoard::State::Crashed) {
        stopTicking();
        addChild(track::drawCrashCross()).moveTo(board_->walker());
        walker_->visible = false;
    } else if (board_->state() == TrackBoard::State::Cleared) {
        stopTicking();
        setLabel("Clear!", LABEL_LINE.y - 10);
    }
}

void SlidePuzzle::pClick(Event& release) {
    const auto tile = std::ranges::find(tiles_, release.target, &std::shared_ptr<Container>::get);
    const int cell = int(tile - tiles_.begin());
    // Read before the slide, which moves the gap. With the gap at 15 and a tap on 14, the tile's
    // container goes to 15 and the blank one to 14, and the swap below keeps tiles_ in cell order.
    const int gap = board_->gap();
    if (board_->slide(cell)) {
        auto& slot = tiles_[std::size_t(gap)];
        slot->moveTo(TrackBoard::cornerOf(cell));
        (*tile)->moveTo(TrackBoard::cornerOf(gap));
        std::swap(*tile, slot);
    }
}

void SlidePuzzle::reportOnTap() {
    if (board_->state() != TrackBoard::State::Playing) {
        report(board_->state() == TrackBoard::State::Cleared ? WIN : LOST);
    }
}

void SlidePuzzle::report(std::string_view result) {
    stopTicking();
    // The callback is taken out before it is called, so the member is already empty while it runs,
    // and startTicking will not set the walker going again afterwards.
    std::exchange(giocoConcluso_, {})(result);
}

} // namespace larkmoor
