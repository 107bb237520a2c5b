/*
 * Draws the cards of a round and strikes them off as they are guessed.
 */
#include "extra/first/memory/MemoryRound.hpp"

#include "platform/core/Random.hpp"

namespace larkmoor {

MemoryRound::MemoryRound(Random& random) {
    // A set drops duplicates, so this draws until six different cards are in.
    while (stillToFind_.size() < CARDS_TO_FIND) {
        stillToFind_.insert(random.below(CARDS));
    }
}

MemoryRound::Verdict MemoryRound::guess(int card) {
    if (stillToFind_.erase(card) == 0) {
        return Verdict::Missed;
    }
    return stillToFind_.empty() ? Verdict::Won : Verdict::Found;
}

} // namespace larkmoor
