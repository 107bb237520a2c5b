/*
 * Starts the tearing animation, storing the caller's callback first so that it is in place before
 * anything plays.
 */
#include "scenes/PrisonerAnim.hpp"

#include "adventure/Sounds.hpp"

#include <utility>

namespace larkmoor {

void PrisonerAnim::tearPaper(Callback callBack) {
    animationFinished = std::move(callBack);
    visible = true;
    animazione();
    playSound(Sound::TEARING_PAPER);
}

} // namespace larkmoor
