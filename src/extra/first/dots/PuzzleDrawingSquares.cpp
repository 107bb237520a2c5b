/*
 * Sets up the dots and boxes window, shows the scores and reports the result once the board is
 * full. The game method builds a new sheet from the stored height and width, and that sheet calls
 * updateScore after a line that claims a box. The options dialog changes the stored sizes a step
 * at a time, and the board in play keeps its own size until a new game starts.
 */
#include "extra/first/dots/PuzzleDrawingSquares.hpp"

#include "platform/assets/Library.hpp"
#include "platform/display/TextField.hpp"
#include "platform/services/SoundBoard.hpp"
#include "platform/time/Tweens.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

/// A board's height or width after a tap on the options.
int resized(int boxes, const std::string& dimension, const std::string& tapped) {
    // The dimension is part of the button's name, so a tap meant for the width leaves the height
    // as it is. Steps of 2 stop at the limits: 12 + 2 is clamped back to 12.
    const int change = tapped == "increase" + dimension + "Btn"   ? 2
                       : tapped == "decrease" + dimension + "Btn" ? -2
                                                                  : 0;
    return std::clamp(boxes + change, 4, 12);
}

} // namespace

PuzzleDrawingSquares::PuzzleDrawingSquares() {
    whenJoined({this, &PuzzleDrawingSquares::inseritoInStage});
}

void PuzzleDrawingSquares::inseritoInStage() {
    game();
    child("_chiudi").listen(events::TAP, {this, [this] { parent()->visible = false; }});
    child("_Unlock").listen(events::TAP, {this, [this] { gameCompleted_("win"); }});
    child("_ricarica").listen(events::TAP, {this, &PuzzleDrawingSquares::newGame});

    const Clip& menu = child("menu");
    menu.child("menuButton").listen(events::TAP, {this, &PuzzleDrawingSquares::openCloseMenu});
    menu.child("soundBtn").listen(events::RELEASE, {this, &PuzzleDrawingSquares::toggleSound});
    menu.child("helpBtn").listen(events::TAP, {this, [this] { openDialog("helpMe"); }});
}

void PuzzleDrawingSquares::game() {
    if (sheet_ != nullptr) {
        sheet_->removeFromParent();
    }
    Clip& pencil = child("pencil");
    const Callback scored{this, &PuzzleDrawingSquares::updateScore};
    // The display list owns the sheet and sheet_ only points to it, so it must be set anew
    // whenever the sheet is replaced.
    sheet_ = &addChild(std::make_shared<DotsSheet>(gameHeight_, gameWidth_, pencil, scored));
    // The new sheet was added on top and would hide the pencil.
    pencil.raise();
    child<TextField>("resultTxt").setText("");
    // Needs the new sheet in place, and shows its scores of 0 in place of the last game's.
    updateScore();
}

void PuzzleDrawingSquares::updateScore() {
    const int player = sheet_->board().score(DotsBoard::Side::Player);
    const int inmate = sheet_->board().score(DotsBoard::Side::Inmate);
    child<TextField>("playerScoreTxt").setText("You : " + std::to_string(player));
    child<TextField>("computerScoreTxt").setText("Inmate : " + std::to_string(inmate));
    // The last line of a board always closes a box, so the sheet is sure to call back here once
    // the board is full.
    if (!sheet_->board().isFull()) {
        return;
    }
    if (player < inmate) {
        finish("Computer Wins", "loose");
    } else if (player > inmate) {
        finish("Player Wins", "win");
    } else {
        finish("Game Draws", "draws");
    }
}

void PuzzleDrawingSquares::finish(const std::string& verdict, std::string_view result) {
    child<TextField>("resultTxt").setText(verdict);
    gameCompleted_(result);
}

void PuzzleDrawingSquares::newGame() {
    // The dialog must be open first, since the next two steps work on dialog_.
    openDialog("startGameMc");
    dialog_->listen(events::TAP, {this, &PuzzleDrawingSquares::onOptionsTap});
    showSizes();
}

void PuzzleDrawingSquares::onOptionsTap(Event& tap) {
    // One listener serves the whole dialog, and the name of the tapped object tells the buttons
    // apart. Cancel is passed over below because openDialog has given it a listener of its own.
    const std::string& tapped = tap.target->name;
    if (tapped == "startGameBtn") {
        closeDialog();
        game();
    } else if (tapped != "cancelBtn") {
        gameHeight_ = resized(gameHeight_, "Height", tapped);
        gameWidth_ = resized(gameWidth_, "Width", tapped);
        showSizes();
    }
}

void PuzzleDrawingSquares::showSizes() const {
    dialog_->child<TextField>("gameHeightTxt").setText(std::to_string(gameHeight_));
    dialog_->child<TextField>("gameWidthTxt").setText(std::to_string(gameWidth_));
}

void PuzzleDrawingSquares::openCloseMenu() {
    isMenuOpen_ = !isMenuOpen_;
    // The flag has already been flipped, so the menu slides to its new place: up to 335 when open,
    // down to 435 when closed.
    tween(child("menu"), 1, {.y = isMenuOpen_ ? 335 : 435}, {.ease = ease::expoInOut});
}

/// This is the whole game's volume, and it stays as it is set when the puzzle is left.
void PuzzleDrawingSquares::toggleSound() const {
    // The symbol's visibility is itself the record of the mute, and the reference changes it in
    // place.
    bool& isMuted = child("menu").child("soundOffSymbol").visible;
    isMuted = !isMuted;
    run().sounds().setMasterVolume(isMuted ? 0 : 1);
}

void PuzzleDrawingSquares::openDialog(const std::string& symbol) {
    // The dimmer is added before the dialog, so that it covers the board but lies beneath the
    // dialog.
    dimmer_ = &addChild(makeSymbol("transparentBackground"));
    dimmer_->moveTo(DotsSheet::AREA.centre());
    dimmer_->alpha = 0.8;
    dialog_ = &addChild(makeSymbol(symbol));
    dialog_->moveTo(DotsSheet::AREA.centre());
    // Whatever symbol is asked for must hold a child of this name.
    dialog_->child("cancelBtn").listen(events::TAP, {this, &PuzzleDrawingSquares::closeDialog});
}

void PuzzleDrawingSquares::closeDialog() {
    // Expects an open dialog, as both pointers are set by openDialog.
    dialog_->removeFromParent();
    dimmer_->removeFromParent();
}

} // namespace larkmoor
