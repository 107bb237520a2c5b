#pragma once

#include <string_view>

namespace larkmoor::episodes {

class Main;

/// A sound of an episode, called after its file.
struct SoundCue {
    std::string_view name;
};

/// The cues that the engine plays. Each episode has files of its own for them.
namespace EngineCue {
constexpr SoundCue objectFound{"objectFound"};
constexpr SoundCue foundSolution{"foundSolution"};
constexpr SoundCue wooshSound{"wooshSound"};
} // namespace EngineCue

/// Plays an episode's cues. Nothing stops one but the way back to the games menu.
class GameAudio {
public:
    explicit GameAudio(const Main& main) : main_(main) {}

    /// Plays it `loop` times in a row. An episode that the player has left runs on in silence.
    void reproduceSound(SoundCue which, int loop = 1) const;

private:
    const Main& main_;
};

} // namespace larkmoor::episodes
