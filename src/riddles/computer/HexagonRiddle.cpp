/*
 * Runs the boards one after the other: makeGameBoard replaces the tiles, the hint and the label,
 * and processHexClick turns a cell and moves on once all is solved. A cell's index in the board is
 * also the number in its tile's name. The hint marks cells in the same coordinates as the tiles,
 * through placeOf, and fades by frame ticks.
 */
#include "riddles/computer/HexagonRiddle.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"
#include "riddles/computer/HexTile.hpp"

#include <fmt/format.h>

#include <numbers>

namespace larkmoor {

namespace {

constexpr int FIRST_RADIUS = 2;
constexpr int LAST_RADIUS = 3;
constexpr Point MIDDLE{232.5, 232.5};
constexpr double HINT_FADE_PER_FRAME = 0.015;

} // namespace

HexagonRiddle::HexagonRiddle() {
    whenJoined({this, &HexagonRiddle::inStage});
}

void HexagonRiddle::inStage() {
    addChild(cellSprite_);
    addChild(hintSprite_).takesTaps = false;
    child("hintButton").listen(events::TAP, {this, &HexagonRiddle::onHint});
    makeGameBoard(FIRST_RADIUS);
}

void HexagonRiddle::makeGameBoard(int difficulty) {
    difficulty_ = difficulty;
    board_ = HexBoard(difficulty, run().random());
    cellSprite_->removeChildren();
    for (std::size_t i = 0; i < board_.cells().size(); ++i) {
        const HexCell& cell = board_.cells()[i];
        // The shift puts the number into the green byte, so red and blue stay 0.
        const Colour green{std::uint32_t(run().random().below(255)) << 8};
        HexTile& tile = cellSprite_->addChild(std::make_shared<HexTile>(cell, edgeLength(), green));
        tile.name = "hexagon" + std::to_string(i);
        tile.moveTo(placeOf(cell));
        tile.listen(events::TAP, {this, [this, i, &tile] { processHexClick(i, tile); }});
    }
    hintSprite_->clear();
    allowHint(true);
    setLabel("");
}

Point HexagonRiddle::placeOf(const HexCell& cell) const {
    // Cut to whole pixels, as edgeW is. At radius 2 the edge is 21, edgeW 31 and edgeH 18, so a
    // cell with across 1 and down - up 1 lies at (263.5, 250.5).
    const int edgeH = int(edgeLength() * std::numbers::sqrt3 / 2);
    const auto [across, up, down] = cell.place;
    return MIDDLE + Point{double(across * edgeW()), double((down - up) * edgeH)};
}

void HexagonRiddle::processHexClick(std::size_t cell, HexTile& tile) {
    board_.turn(cell);
    tile.showTurn(board_.cells()[cell].rot);
    setLabel(fmt::format("Progress : {} %", board_.progress()));
    if (!board_.isSolved()) {
        return;
    }
    if (difficulty_ < LAST_RADIUS) {
        // This removes all the old tiles, the tapped one too, so `tile` must not be used after it.
        makeGameBoard(difficulty_ + 1);
    } else {
        // Without this, further taps could turn the solved board and report it again.
        cellSprite_->setTakesTaps(false);
        Game::getInstance()->_inventario->moveIn();
        run().stage().dispatch(SOLVED);
    }
}

void HexagonRiddle::setLabel(std::string text) const {
    child<TextField>("progressLabel").setText(std::move(text));
}

void HexagonRiddle::allowHint(bool allowed) const {
    Clip& button = child("hintButton");
    button.takesTaps = allowed;
    button.goToFrame(allowed ? "READY" : "USED");
}

/// Marks the cells that must be turned, whichever way the board is solved.
void HexagonRiddle::onHint() {
    // Stays off until makeGameBoard allows it for the next board.
    allowHint(false);
    Path marks;
    for (std::size_t i = 0; i < board_.cells().size(); ++i) {
        if (!board_.fits(i)) {
            marks.circle(placeOf(board_.cells()[i]), edgeW() / 2.0);
        }
    }
    hintSprite_->fill(marks, Colour{0xff0000, 0.5});
    hintSprite_->stroke(marks, Colour{0xff0000}, 1);
    // Back to full, since an earlier hint has faded it. If that fade is still running, everyFrame
    // adds no second listener and the fade keeps its pace.
    hintSprite_->alpha = 1;
    everyFrame({this, &HexagonRiddle::onHintShade});
}

void HexagonRiddle::onHintShade() {
    // From 1 this takes 67 ticks, about 2.2 s at 30 frames a second and half that at 60.
    hintSprite_->alpha -= HINT_FADE_PER_FRAME;
    if (hintSprite_->alpha <= 0) {
        hintSprite_->alpha = 0;
        stopEveryFrame({this, &HexagonRiddle::onHintShade});
    }
}

} // namespace larkmoor
