#pragma once

#include "extra/first/dots/DotsSheet.hpp"

namespace larkmoor {

/// The window of dots and boxes: the scores, the controls, and the board in play. It builds its
/// first board when it joins the stage.
class PuzzleDrawingSquares : public Clip {
public:
    PuzzleDrawingSquares();

    /// `callBack` hears "win", "loose" or "draws" for each finished board, and "win" for a skip.
    void startGame(Bound<std::string_view> callBack) { gameCompleted_ = std::move(callBack); }

    const DotsSheet& sheet() const { return *sheet_; }

private:
    void inseritoInStage();
    void game();
    void updateScore();
    void finish(const std::string& verdict, std::string_view result);

    void newGame();
    void onOptionsTap(Event& tap);
    void showSizes() const;
    void openCloseMenu();
    void toggleSound() const;
    void openDialog(const std::string& symbol);
    void closeDialog();

    Bound<std::string_view> gameCompleted_;
    DotsSheet* sheet_ = nullptr;
    /// The options or the help page, and the dimming layer beneath it.
    Watched<Clip> dialog_;
    Watched<Clip> dimmer_;
    // Of the next board.
    int gameHeight_ = 8;
    int gameWidth_ = 8;
    bool isMenuOpen_ = false;
};

} // namespace larkmoor
