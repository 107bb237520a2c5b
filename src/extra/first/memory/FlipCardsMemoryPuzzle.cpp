/*
 * Plays rounds on the grid of cards, with `MemoryRound` as the judge. A tap either shows the cards
 * to find or reveals one card, whose callback has it judged. The grid refuses taps from that
 * moment until the show or the judging is over. A miss or a win draws a new round, which waits for
 * a tap to be shown.
 */
#include "extra/first/memory/FlipCardsMemoryPuzzle.hpp"

#include "platform/Run.hpp"
#include "platform/time/Tweens.hpp"

#include <utility>

namespace larkmoor {

void FlipCardsMemoryPuzzle::init(Bound<bool> achievement) {
    achievement_ = std::move(achievement);
    for (int number = 0; number < MemoryRound::CARDS; ++number) {
        card(number).listen(events::TAP, {this, [this, number] { clickOnTassello(number); }});
    }
    randomSelectSequence();
}

Card_FlipCardPuzzle& FlipCardsMemoryPuzzle::card(int number) const {
    return dynamic_cast<Card_FlipCardPuzzle&>(*children().at(std::size_t(number)));
}

void FlipCardsMemoryPuzzle::randomSelectSequence() {
    round_.emplace(run().random());
    isWaitingToShow_ = true;
}

void FlipCardsMemoryPuzzle::clickOnTassello(int number) {
    setTakesTaps(false);
    // Reads and clears the flag in one step, so only the first tap of a round starts the show.
    if (std::exchange(isWaitingToShow_, false)) {
        showSelected();
    } else {
        card(number).revealCard({this, [this, number] { checkSequence(number); }});
    }
}

void FlipCardsMemoryPuzzle::showSelected() {
    // Counted before any card starts, as `carousellFinished` counts down from it and opens the
    // grid at 0.
    cardsOnShow_ = round_->stillToFind().size();
    for (const int number : round_->stillToFind()) {
        card(number).carousel({this, &FlipCardsMemoryPuzzle::carousellFinished});
    }
}

/// A card that was still turning down from the last round is ahead of the others.
void FlipCardsMemoryPuzzle::carousellFinished() {
    setTakesTaps(--cardsOnShow_ == 0);
}

void FlipCardsMemoryPuzzle::checkSequence(int number) {
    const MemoryRound::Verdict verdict = round_->guess(number);
    if (verdict == MemoryRound::Verdict::Missed) {
        achievement_(false);
        // Covers the cards found so far as well, since the new round starts from nothing.
        hideAll();
        shake();
        randomSelectSequence();
    } else if (verdict == MemoryRound::Verdict::Won) {
        achievement_(true);
        for (int other = 0; other < MemoryRound::CARDS; ++other) {
            card(other).revealCard({});
        }
        // Replaces the empty callback that the loop gave this card. It is face up already, so the
        // callback comes at its next frame and does not wait for the others to turn.
        card(number).revealCard({this, &FlipCardsMemoryPuzzle::wait2Restart});
    }
    // Holds after a win too: revealed cards refuse taps themselves until they are covered.
    setTakesTaps(true);
}

void FlipCardsMemoryPuzzle::wait2Restart() {
    randomSelectSequence();
    delayedCall(1, {this, &FlipCardsMemoryPuzzle::hideAll});
}

void FlipCardsMemoryPuzzle::hideAll() const {
    for (int number = 0; number < MemoryRound::CARDS; ++number) {
        card(number).coverCard();
    }
}

void FlipCardsMemoryPuzzle::shake() {
    // A fixed start, so that a shake begun during another does not shift the grid.
    x = 235;
    tween(*this, 0.1, {.x = 245}, {.repeat = 5});
}

} // namespace larkmoor
