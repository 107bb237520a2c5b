#pragma once

#include "extra/first/memory/Card_FlipCardPuzzle.hpp"
#include "extra/first/memory/MemoryRound.hpp"

namespace larkmoor {

/// The memory puzzle's grid, whose children are the cards. It plays round after round: a first tap
/// shows the cards to find, and the next taps are judged.
class FlipCardsMemoryPuzzle : public Clip {
public:
    /// `achievement` hears whether each round was won.
    void init(Bound<bool> achievement);

    Card_FlipCardPuzzle& card(int number) const;

private:
    void randomSelectSequence();
    void clickOnTassello(int number); ///< a tap on a card
    void showSelected();
    void carousellFinished();
    void checkSequence(int number);
    void wait2Restart();
    void hideAll() const;
    void shake();

    Bound<bool> achievement_;
    std::optional<MemoryRound> round_;
    bool isWaitingToShow_ = false;
    std::size_t cardsOnShow_ = 0;
};

} // namespace larkmoor
