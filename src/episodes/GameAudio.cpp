/*
 * Plays a cue from the sounds folder of its own episode, and only while that episode is visible.
 */
#include "episodes/GameAudio.hpp"

#include "episodes/Main.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/SoundBoard.hpp"

namespace larkmoor::episodes {

void GameAudio::reproduceSound(SoundCue which, int loop) const {
    if (main_.visible) {
        run().sounds().play(main_.pathOf(fmt::format("sounds/{}.mp3", which.name)), loop);
    }
}

} // namespace larkmoor::episodes
