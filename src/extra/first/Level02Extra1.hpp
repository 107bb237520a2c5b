#pragma once

#include "extra/first/LevelsExtra.hpp"

namespace larkmoor {

/// The second extra room: a landing, and the cell of an inmate who plays dots and boxes.
///
/// The locker's code leads to the cube puzzle, that to the memory cards, and they open the cell.
/// The remote control won there frees the second computer, which brings night to the fourth room.
class Level02Extra1 : public LevelsExtra {
public:
    Level02Extra1();

private:
    bool isOnLanding() const { return currentLabel() == "Totale"; }

    void listenForSteps() override;
    void enterView() override;
    void applyViewProgress() override;
    void applyTotale() const;
    void applyBed() const;

    void armadiettoUnlock();
    void puzzleSolved(ProgressFlag step);
    void puzzleMemorySolved();

    void talk2PrisonerLev02();
    void startDrawSquaresPuzzle();
    void drawingSquaresCompleto(std::string_view result);
};

} // namespace larkmoor
